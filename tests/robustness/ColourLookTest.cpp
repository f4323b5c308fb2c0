// How every window of every module looks to the eye, whatever the desktop's colours and fonts,
// judged by the pixels drawn.
//
// Disabled controls: each visible control that shows text (buttons, option buttons, check boxes,
// labels, boxes, drop-down lists; Qt's own parts of a calendar left out) is drawn enabled, then
// disabled, then (buttons) disabled with the mouse over it. Disabled, its text must read at about
// 3:1 against what is drawn under it, measured on its strongest pixel (fainter than enabled text,
// still legible: one grey for every control of every window; signs too small to have a fully
// drawn stroke are not judged), and the mouse over it must change nothing (no hover).
//
// A dark desktop: a desktop theme gives the application a dark palette (light text on dark faces
// and boxes) and a default font of its own. Each window is drawn as opened and once driven (a
// number in each box, its main button pressed), with each of its drop-down lists open, both under
// the desktop as the tests start and under the dark one. The pictures must be the same, size and
// colours alike; and every text the dark desktop's picture shows (in controls, pictures, boxes and
// lists) must read at 4.5:1 or more against what is drawn around it, line by line, unless it is
// drawn exactly as under the default desktop (a pair of the tool's own colours, chosen so).
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "kit/Looks.h"
#include "platform/Random.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "tools/conversions/frmMult.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

// ---- Pixels ----

using kit::contrast;
using kit::drawn;
using kit::Ink;
using kit::rowBack;
using kit::Strokes;
using kit::strokesIn;

QString hex(QRgb c) { return QColor(c).name(); }

// Pixels whose colour moved by at least this much in some channel count as changed.
constexpr int kVisibleStep = 48;
// And this many of them make a visible difference (a greyed caption changes hundreds).
constexpr int kVisiblePixels = 12;

// The lines of text in an area: bands of rows that hold anything but their back.
std::vector<Ink> linesIn(const QImage& image, QRect area)
{
    area &= image.rect();
    if (area.width() < 2 || area.height() < 2) return {};
    std::vector<Ink> lines;
    int top = -1;
    auto close = [&](int bottom) {
        if (top < 0) return;
        lines.push_back(strokesIn(image, QRect(area.left(), top, area.width(), bottom - top + 1)).strongest);
        top = -1;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb back = rowBack(image, area, y);
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool marked = false;
        for (int x = area.left(); x <= area.right() && !marked; ++x) marked = contrast(row[x], back) >= 1.1;
        if (marked && top < 0) top = y;
        if (!marked) close(y - 1);
    }
    close(area.bottom());
    return lines;
}

// ---- Controls that show text, and where their text is drawn ----

bool showsText(QWidget* c)
{
    if (auto* box = qobject_cast<QLineEdit*>(c)) return !box->text().isEmpty();
    if (auto* combo = qobject_cast<QComboBox*>(c)) return !combo->isEditable() && !combo->currentText().isEmpty();
    if (auto* label = qobject_cast<QLabel*>(c)) return !label->text().trimmed().isEmpty() && label->pixmap().isNull();
    if (auto* group = qobject_cast<QGroupBox*>(c)) return !group->title().trimmed().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        // Qt's own parts of a compound control (a calendar's month button) are Qt's to draw.
        if (button->objectName().startsWith(QLatin1String("qt_"))) return false;
        auto* tool = qobject_cast<QToolButton*>(c);
        return !button->text().trimmed().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
    }
    return false;
}

// Also the texts a painter draws: pictures with captions, and the text of boxes and lists that
// hold more than a line.
bool drawsText(QWidget* c)
{
    if (auto* label = qobject_cast<QLabel*>(c)) return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<QAbstractScrollArea*>(c) || showsText(c);
}

// The part of the control (its own coordinates) where its text is drawn, its frame, the marks of
// option buttons and check boxes and the arrow of drop-down lists left out.
QRect textArea(QWidget* c)
{
    if (auto* group = qobject_cast<QGroupBox*>(c)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    }
    if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
        QStyleOptionButton option;
        option.initFrom(c);
        const auto element = qobject_cast<QRadioButton*>(c) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        return c->style()->subElementRect(element, &option, c);
    }
    if (auto* view = qobject_cast<QAbstractScrollArea*>(c))
        return QRect(view->viewport()->mapTo(c, QPoint()), view->viewport()->size());
    if (qobject_cast<QComboBox*>(c)) return c->rect().adjusted(3, 3, -c->height(), -3);
    if (qobject_cast<QLabel*>(c)) return c->rect();
    QRect area = c->rect().adjusted(3, 3, -3, -3);
    // A button's picture stands left of its caption, the two centred together.
    auto* button = qobject_cast<QAbstractButton*>(c);
    if (button && !button->icon().isNull()) {
        const int caption = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
        const int picture = button->iconSize().width();
        area.setLeft(std::max(area.left(), (c->width() - picture - 4 - caption) / 2 + picture + 2));
    }
    return area;
}

QString nameOf(QWidget* c, QWidget* window)
{
    QString shown;
    if (auto* box = qobject_cast<QLineEdit*>(c)) shown = box->text();
    else if (auto* combo = qobject_cast<QComboBox*>(c)) shown = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(c)) shown = label->text();
    else if (auto* group = qobject_cast<QGroupBox*>(c)) shown = group->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(c)) shown = button->text();
    return kit::controlKey(c, window) + QLatin1String(" \"") + shown.left(40) + QLatin1Char('"');
}

// The text cursor drawn steadily, so that two pictures of one window agree.
class SteadyCursor {
public:
    SteadyCursor() : m_flash(QApplication::cursorFlashTime()) { QApplication::setCursorFlashTime(0); }
    ~SteadyCursor() { QApplication::setCursorFlashTime(m_flash); }
    SteadyCursor(const SteadyCursor&) = delete;
    SteadyCursor& operator=(const SteadyCursor&) = delete;

private:
    int m_flash;
};

// ---- What the user does first ----

struct Step {
    const char* box;
    const char* keys;
};

struct Calculation {
    std::vector<Step> steps;
    const char* button;
};

// Calculations of windows whose looks depend on what they show; the other windows are driven
// with a 2 in each box and their main button.
const std::map<QString, Calculation>& calculations()
{
    static const std::map<QString, Calculation> table = {
        {QStringLiteral("frmCTSq"), {{{"txtIn_0", "2"}, {"txtIn_1", "3"}, {"txtIn_2", "-2"}}, "cmdFactor"}},
    };
    return table;
}

void drive(QPointer<ModuleWindow>& w)
{
    const auto own = calculations().find(w->objectName());
    if (own != calculations().end()) {
        for (const Step& step : own->second.steps) {
            kit::retype(w, QLatin1String(step.box), QLatin1String(step.keys));
            if (!w) return;
        }
        kit::click(w, QLatin1String(own->second.button));
        kit::settle();
        return;
    }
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

// ---- A window's pictures ----

struct Picture {
    QImage image;
    // Where each control that shows text draws it, in the picture's coordinates.
    QHash<QString, QRect> texts;
};

Picture pictureOf(QWidget* window)
{
    Picture picture{drawn(window), {}};
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || !drawsText(c)) continue;
        const QRect area = textArea(c);
        picture.texts.insert(nameOf(c, window), QRect(c->mapTo(window, area.topLeft()), area.size()));
    }
    return picture;
}

// The window as drawn, then each of its drop-down lists open.
std::vector<Picture> picturesOf(QWidget* window)
{
    std::vector<Picture> pictures{pictureOf(window)};
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0) continue;
        combo->showPopup();
        kit::settle();
        QWidget* popup = combo->view()->window();
        if (popup->isVisible()) {
            Picture list{drawn(popup), {}};
            QWidget* port = combo->view()->viewport();
            list.texts.insert(kit::controlKey(combo, window) + QLatin1String(" (open)"),
                              QRect(port->mapTo(popup, QPoint()), port->size()));
            pictures.push_back(list);
        }
        combo->hidePopup();
        kit::settle();
    }
    return pictures;
}

// The random source while this lives.
class SameRandom {
public:
    explicit SameRandom(rt::RandomSource* source) : m_previous(rt::setRandom(source)) {}
    ~SameRandom() { rt::setRandom(m_previous); }
    SameRandom(const SameRandom&) = delete;
    SameRandom& operator=(const SameRandom&) = delete;

private:
    rt::RandomSource* m_previous;
};

struct WindowPictures {
    std::vector<Picture> opened;
    std::vector<Picture> driven;
};

WindowPictures picturesUnder(bool dark, const QString& windowClass)
{
    std::optional<kit::DarkDesktop> theme;
    if (dark) theme.emplace();
    // Each opening starts alike: no settings kept from the last, the same random numbers.
    kit::clearSettings();
    rt::SeededRandom random(1);
    const SameRandom same(&random);
    kit::App app;
    QPointer<ModuleWindow> w = OpenWindow(windowClass);
    if (!w) return {};
    // The drill draws its problems from a generator of its own, seeded from the clock.
    if (auto* drill = dynamic_cast<frmMult*>(w.data())) drill->seedGenerator(1);
    kit::settle();
    WindowPictures pictures;
    pictures.opened = picturesOf(w);
    drive(w);
    if (w) pictures.driven = picturesOf(w);
    return pictures;
}

// Each picture under the dark desktop is the one drawn under the default desktop, and each of
// its lines of text reads at 4.5:1 unless drawn exactly as there.
void expectSameLook(const std::vector<Picture>& dark, const std::vector<Picture>& usual, const QString& context)
{
    ASSERT_EQ(dark.size(), usual.size()) << context.toStdString() << ": drop-down lists differ";
    for (size_t i = 0; i < dark.size(); ++i) {
        const QString which = context + (i == 0 ? QString() : QStringLiteral(" list %1").arg(i));
        const QImage& d = dark[i].image;
        const QImage& u = usual[i].image;
        EXPECT_EQ(d.size(), u.size()) << which.toStdString() << ": drawn at another size";
        if (d.size() == u.size()) {
            EXPECT_EQ(kit::changedPixels(d, u, 1), 0) << which.toStdString() << ": drawn in other colours";
        }
        for (auto it = dark[i].texts.cbegin(); it != dark[i].texts.cend(); ++it) {
            const QRect area = it.value() & d.rect();
            if (area.isEmpty()) continue;
            const auto usualArea = usual[i].texts.constFind(it.key());
            if (usualArea != usual[i].texts.cend() && *usualArea == it.value() && d.size() == u.size()
                && d.copy(area) == u.copy(area))
                continue;
            for (const Ink& line : linesIn(d, area))
                EXPECT_GE(line.ratio(), 4.5) << (which + QLatin1Char('.') + it.key() + QLatin1Char(' ') + hex(line.ink)
                                                 + QLatin1String(" on ") + hex(line.back))
                                                    .toStdString();
        }
    }
}

// ---- The disabled look ----

// Texts with fewer pixels than this that stand out (a degree sign, a comma) are not judged.
constexpr int kLeastStrokes = 20;

// Fails for each visible control of the window that shows text whose disabled look is not the
// one grey, or that reacts to the mouse while disabled. Leaves every control as it was.
void expectDisabledLook(QWidget* window, const QString& context)
{
    // A disabled control never keeps the focus, nor the selection the focus showed in it.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (focus) focus->clearFocus();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        const bool pictureButton = button && !showsText(control) && !button->objectName().startsWith(QLatin1String("qt_"));
        if (!control->isVisible() || control->width() < 2 || control->height() < 2) continue;
        if (!showsText(control) && !pictureButton) continue;
        // Inside a disabled frame a control cannot be drawn enabled.
        if (control->parentWidget() && !control->parentWidget()->isEnabled()) continue;
        const bool wasEnabled = control->isEnabled();
        control->setEnabled(true);
        const QImage enabled = drawn(control);
        control->setEnabled(false);
        const QImage disabled = drawn(control);
        QImage hovered = disabled;
        if (button) {
            button->setAttribute(Qt::WA_UnderMouse, true);
            hovered = drawn(control);
            button->setAttribute(Qt::WA_UnderMouse, false);
        }
        control->setEnabled(wasEnabled);
        const std::string name = (context + QLatin1Char('.') + nameOf(control, window)).toStdString();
        if (button) {
            EXPECT_GE(kit::changedPixels(enabled, disabled, kVisibleStep), kVisiblePixels)
                << name << " looks enabled when disabled";
            EXPECT_EQ(kit::changedPixels(disabled, hovered, kVisibleStep), 0) << name << " reacts to the mouse when disabled";
        }
        if (pictureButton) continue;
        const QRect area = textArea(control) & disabled.rect();
        if (area.width() < 2 || area.height() < 2) continue;
        // The strongest pixel of the text enabled and disabled, each on what is drawn under it.
        const Strokes normal = strokesIn(enabled, area);
        // A sign or a comma has no stroke drawn fully: there is no colour to read.
        if (normal.pixels < kLeastStrokes) continue;
        const Ink greyed = strokesIn(disabled, area).strongest;
        const std::string colours = " (" + hex(greyed.ink).toStdString() + " on " + hex(greyed.back).toStdString()
                                    + ", enabled " + hex(normal.strongest.ink).toStdString() + " on "
                                    + hex(normal.strongest.back).toStdString() + ")";
        EXPECT_GE(greyed.ratio(), kit::kGreyedLeast) << name << " is too faint disabled" << colours;
        EXPECT_LE(greyed.ratio(), kit::kGreyedMost) << name << " is hardly greyed disabled" << colours;
        if (normal.strongest.ratio() >= 4.5) {
            EXPECT_LE(greyed.ratio(), 0.75 * normal.strongest.ratio())
                << name << " reads nearly as enabled when disabled" << colours;
        }
    }
    if (focus) focus->setFocus();
}

class ColourLook : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
    }
};

TEST_P(ColourLook, DisabledControlsGreyAlike)
{
    for (const QString& windowClass : findModule(GetParam())->windows) {
        kit::App app;
        QPointer<ModuleWindow> w = OpenWindow(windowClass);
        ASSERT_TRUE(w);
        kit::settle();
        expectDisabledLook(w, windowClass);
    }
}

TEST_P(ColourLook, LooksTheSameUnderADarkDesktop)
{
    const SteadyCursor steady;
    for (const QString& windowClass : findModule(GetParam())->windows) {
        const WindowPictures usual = picturesUnder(false, windowClass);
        const WindowPictures dark = picturesUnder(true, windowClass);
        ASSERT_FALSE(dark.opened.empty()) << windowClass.toStdString();
        expectSameLook(dark.opened, usual.opened, windowClass);
        expectSameLook(dark.driven, usual.driven, windowClass + QStringLiteral(" driven"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, ColourLook, ::testing::Range(1, 68));

} // namespace
