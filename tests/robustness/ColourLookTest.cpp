// How every window of every module looks to the eye, whatever the desktop's colours.
//
// Disabled buttons: each visible button of each window (Qt's own parts of a calendar left out) is
// drawn enabled, then disabled, then disabled with the mouse over it. Drawn disabled it must
// differ visibly from enabled (its caption greyed or its picture faded), and the mouse over it
// must change nothing (no hover).
//
// A dark desktop: the application's palette is a dark one (light text on dark faces and boxes, as
// a dark desktop theme gives), each window is opened, then driven (a number in each box, its main
// button pressed), and after each step every visible, enabled control that shows text is checked
// for a contrast of at least 4.5:1 between the colour its text is drawn in and the colour under it,
// unless it reads exactly as under a light palette (a pair of the tool's own colours, chosen so,
// which no desktop theme changes).
// The text colour is the control's foreground role in its palette. What is under it:
//   - line edits (also those inside spin and combo boxes): their box, the Base role;
//   - push buttons, non-raised tool buttons, drop-down lists that cannot be typed into, the
//     periodic table's tiles: their face, the Button role;
//   - list and text views: their viewport's Base role;
//   - labels with text, option buttons, check boxes and group box titles (in the colour the style
//     gives titles): the background the control fills itself (autoFillBackground), else that of
//     its nearest parent that fills its own.
// Disabled controls are left out (their text is greyed on purpose), and so are labels that show a
// picture, buttons that show only a picture and empty labels.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// ---- Disabled buttons ----

// Pixels whose colour moved by at least this much in some channel count as changed.
constexpr int kVisibleStep = 48;
// And this many of them make a visible difference (a greyed caption changes hundreds).
constexpr int kVisiblePixels = 12;

int changedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int step = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue())});
            if (step >= kVisibleStep) ++changed;
        }
    return changed;
}

QImage drawn(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Fails for each visible button of the window whose disabled look does not differ from its
// enabled one, or that reacts to the mouse while disabled. Leaves every button as it was.
void expectDisabledLook(QWidget* window, const QString& context)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->width() < 2 || button->height() < 2) continue;
        // Qt's own parts of a compound control (a calendar's month button) are Qt's to draw.
        if (button->objectName().startsWith(QLatin1String("qt_"))) continue;
        // Inside a disabled frame a button cannot be drawn enabled.
        if (button->parentWidget() && !button->parentWidget()->isEnabled()) continue;
        const bool wasEnabled = button->isEnabled();
        button->setEnabled(true);
        const QImage enabled = drawn(button);
        button->setEnabled(false);
        const QImage disabled = drawn(button);
        button->setAttribute(Qt::WA_UnderMouse, true);
        const QImage hovered = drawn(button);
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->setEnabled(wasEnabled);
        const QString name = context + QLatin1Char('.') + button->objectName() + QLatin1String(" \"")
                             + button->text() + QLatin1Char('"');
        EXPECT_GE(changedPixels(enabled, disabled), kVisiblePixels) << name.toStdString() << " looks enabled when disabled";
        EXPECT_EQ(changedPixels(disabled, hovered), 0) << name.toStdString() << " reacts to the mouse when disabled";
    }
    if (focus) focus->setFocus();
}

// ---- Contrast under a dark palette ----

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop's palette: light text on dark faces and boxes.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

// A light desktop's palette, the one the tools' colours were chosen on.
QPalette lightPalette() { return QPalette(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF)); }

// The application runs with the palette while this lives.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : m_saved(QApplication::palette()) { QApplication::setPalette(palette); }
    ~ApplicationPalette() { QApplication::setPalette(m_saved); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette m_saved;
};

QColor roleColour(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

// The colour a control without a face of its own is drawn on.
QColor colourBehind(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->autoFillBackground()) return roleColour(w, w->backgroundRole());
    return QApplication::palette().color(QPalette::Window);
}

struct TextOn {
    QColor text;
    QColor back;
    QString shown;
};

// The text colour and what it is drawn on, for a control that shows text; nothing for the rest.
std::optional<TextOn> textOf(QWidget* c)
{
    if (auto* box = qobject_cast<QLineEdit*>(c))
        return TextOn{roleColour(box, QPalette::Text), roleColour(box, QPalette::Base), box->text()};
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
        if (combo->isEditable()) return std::nullopt;  // its line edit is checked
        return TextOn{roleColour(combo, QPalette::ButtonText), roleColour(combo, QPalette::Button), combo->currentText()};
    }
    if (auto* view = qobject_cast<QAbstractScrollArea*>(c)) {
        const QWidget* port = view->viewport();
        return TextOn{roleColour(port, QPalette::Text), roleColour(port, QPalette::Base), view->objectName()};
    }
    if (auto* label = qobject_cast<QLabel*>(c)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        return TextOn{roleColour(label, label->foregroundRole()), colourBehind(label), label->text()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(c)) {
        if (group->title().trimmed().isEmpty()) return std::nullopt;
        // The style names the title's colour.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        const QColor title = QColor::fromRgba(QRgb(group->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, group)));
        return TextOn{title, colourBehind(group), group->title()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        auto* tool = qobject_cast<QToolButton*>(c);
        if (button->text().trimmed().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return std::nullopt;
        auto* push = qobject_cast<QPushButton*>(c);
        const bool ownFace = (push && !push->isFlat()) || (tool && !tool->autoRaise())
                             || QLatin1String(c->metaObject()->className()) == QLatin1String("ElementButton");
        if (ownFace) return TextOn{roleColour(c, QPalette::ButtonText), roleColour(c, QPalette::Button), button->text()};
        return TextOn{roleColour(c, c->foregroundRole()), colourBehind(c), button->text()};
    }
    return std::nullopt;
}

using Texts = QMap<QString, TextOn>;

// Every visible, enabled text of the window with its colours.
Texts textsOf(QWidget* window)
{
    Texts texts;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled()) continue;
        if (const std::optional<TextOn> seen = textOf(c)) texts.insert(kit::controlKey(c, window), *seen);
    }
    return texts;
}

// Each text under the dark palette reads at 4.5:1, or exactly as under the light one (a pair of
// the tool's own colours, which no desktop changes).
void expectReadable(const Texts& dark, const Texts& light, const QString& context)
{
    for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
        const TextOn& seen = it.value();
        const auto asOnLight = light.constFind(it.key());
        if (asOnLight != light.cend() && asOnLight->text == seen.text && asOnLight->back == seen.back) continue;
        EXPECT_GE(contrast(seen.text, seen.back), 4.5)
            << (context + QLatin1Char('.') + it.key() + QLatin1String(" \"") + seen.shown + QLatin1String("\" ")
                + seen.text.name() + QLatin1String(" on ") + seen.back.name())
                   .toStdString();
    }
}

// Types a number in each box and presses the window's main button, as the user first does.
void drive(QPointer<ModuleWindow>& w)
{
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
        box->setText(QString());
        kit::type(w, box->objectName(), QStringLiteral("2"));
        if (!w) return;
    }
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        if (!button->isDefault() || !button->isVisible() || !button->isEnabled()) continue;
        button->click();
        kit::settle();
        break;
    }
}

// The window's texts under the palette, as opened and once driven.
std::pair<Texts, Texts> textsUnder(const QPalette& palette, const QString& windowClass)
{
    const ApplicationPalette applied(palette);
    kit::App app;
    QPointer<ModuleWindow> w = OpenWindow(windowClass);
    if (!w) return {};
    kit::settle();
    const Texts opened = textsOf(w);
    drive(w);
    return {opened, w ? textsOf(w) : Texts()};
}

class ColourLook : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
    }
};

TEST_P(ColourLook, DisabledButtonsLookDisabled)
{
    for (const QString& windowClass : findModule(GetParam())->windows) {
        kit::App app;
        QPointer<ModuleWindow> w = OpenWindow(windowClass);
        ASSERT_TRUE(w);
        kit::settle();
        expectDisabledLook(w, windowClass);
    }
}

TEST_P(ColourLook, TextsReadUnderADarkPalette)
{
    for (const QString& windowClass : findModule(GetParam())->windows) {
        const auto [lightOpened, lightDriven] = textsUnder(lightPalette(), windowClass);
        const auto [darkOpened, darkDriven] = textsUnder(darkPalette(), windowClass);
        ASSERT_FALSE(darkOpened.isEmpty()) << windowClass.toStdString();
        expectReadable(darkOpened, lightOpened, windowClass);
        expectReadable(darkDriven, lightDriven, windowClass + QStringLiteral(" driven"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, ColourLook, ::testing::Range(1, 68));

} // namespace
