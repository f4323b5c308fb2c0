#include "platform/ProgramLook.h"

#include "platform/Colour.h"
#include "platform/SharedIcons.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace rt {
namespace {

// The kinds of control a desktop theme gives palettes or fonts of their own.
constexpr const char* kThemedKinds[] = {
    "QMenu",         "QMenuBar",      "QMessageBox",       "QMessageBoxLabel", "QTipLabel",
    "QStatusBar",    "QToolButton",   "QPushButton",       "QAbstractButton",  "QCheckBox",
    "QRadioButton",  "QHeaderView",   "QAbstractItemView", "QListView",        "QComboBox",
    "QComboMenuItem", "QComboLineEditPopup", "QTabBar",    "QLabel",           "QGroupBox",
    "QTextEdit",     "QTextControl",  "QLineEdit",         "QAbstractSpinBox", "QMdiSubWindowTitleBar",
    "QDockWidgetTitle", "QSmallFont", "QMiniFont"};

// Disabled text reads at this ratio on what is drawn under it.
constexpr double kGreyedContrast = 3.2;

bool looksAsOwn()
{
    if (QApplication::palette() != lightLook() || QApplication::font() != programFont()) return false;
    return std::all_of(std::begin(kThemedKinds), std::end(kThemedKinds), [](const char* kind) {
        return QApplication::palette(kind) == lightLook() && QApplication::font(kind) == programFont();
    });
}

void applyLook()
{
    shareStyleResources();
    // Setting the application's palette and font drops the desktop's for single kinds of
    // control; any that stay are set to the program's.
    QApplication::setPalette(lightLook());
    QApplication::setFont(programFont());
    for (const char* kind : kThemedKinds) {
        if (QApplication::palette(kind) != lightLook()) QApplication::setPalette(lightLook(), kind);
        if (QApplication::font(kind) != programFont()) QApplication::setFont(programFont(), kind);
    }
    QToolTip::setPalette(lightLook());
    QToolTip::setFont(programFont());
    // Controls the desktop gave a palette or font for their kind keep it until told again.
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent palette(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(widget, &palette);
        QEvent font(QEvent::ApplicationFontChange);
        QApplication::sendEvent(widget, &font);
    }
}

// Puts the program's look back whenever the desktop changes its own, once the desktop has
// finished changing it (a theme sets palettes and fonts one after another).
class LookKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool desktopChange =
            (watched == qApp && (type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange))
            || type == QEvent::ThemeChange;
        if (desktopChange && !m_pending && !looksAsOwn()) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    if (!looksAsOwn()) applyLook();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_pending = false;
};

} // namespace

QColor greyedTextOn(const QColor& drawn)
{
    const bool darkText = contrastRatio(Qt::black, drawn) >= contrastRatio(Qt::white, drawn);
    // From the far end towards the colour, the last grey that still reads at the ratio.
    int level = darkText ? 0 : 0xFF;
    const int step = darkText ? 1 : -1;
    while (level + step >= 0 && level + step <= 0xFF
           && contrastRatio(QColor(level + step, level + step, level + step), drawn) >= kGreyedContrast)
        level += step;
    return QColor(level, level, level);
}

const QPalette& lightLook()
{
    static const QPalette look = [] {
        const QColor face(0xEF, 0xEF, 0xEF);
        QPalette p(Qt::black, face, face.lighter(150), face.darker(150), face.darker(130), Qt::black, Qt::white,
                   Qt::white, face);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        p.setColor(QPalette::ToolTipText, Qt::black);
        p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        p.setColor(QPalette::Link, QColor(0, 0, 0xFF));
        p.setColor(QPalette::LinkVisited, QColor(0xFF, 0, 0xFF));
        p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        // Disabled, text is greyed on the face, and boxes show the face.
        const QColor greyed = greyedTextOn(face);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, greyed);
        p.setColor(QPalette::Disabled, QPalette::Base, face);
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                if (!p.isBrushSet(g, r)) p.setBrush(g, r, p.brush(g, r));
            }
        return p;
    }();
    return look;
}

QFont programFont()
{
    // The font an undecorated desktop gives, named so that no desktop changes it.
    return QFont(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")}, 9, QFont::Normal, false);
}

void useProgramLook()
{
    if (!qApp) return;
    // One keeper per application: it goes with the application, and a new one gets its own.
    static QPointer<LookKeeper> keeper;
    if (!keeper) {
        keeper = new LookKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    applyLook();
}

} // namespace rt
