// The main window's page held to the main window: the colour it says Reset Bkgnd Color gives, the
// menus it says a letter opens, and the controls it says that letter presses in a tool instead.
#include "HelpFile.h"
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace helpfile {
namespace {

// The colour a text names first ("dark blue" before the "blue" in it), as the window shows it.
std::optional<QColor> firstColourNamed(const QString& text)
{
    const std::pair<const char*, QColor> names[] = {
        {"dark blue", kit::bgr(0x800000)}, {"black", QColor(0, 0, 0)}, {"white", QColor(255, 255, 255)},
        {"blue", QColor(0, 0, 255)},       {"grey", QColor(128, 128, 128)},
    };
    std::optional<QColor> first;
    qsizetype firstAt = text.size();
    for (const auto& [name, colour] : names) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)), QRegularExpression::CaseInsensitiveOption);
        const qsizetype at = word.match(text).capturedStart();
        if (at >= 0 && at < firstAt) {
            firstAt = at;
            first = colour;
        }
    }
    return first;
}

TEST(MainPageColours, AreReadFromTheFirstColourNamed)
{
    const auto named = [](const char* text) {
        const std::optional<QColor> colour = firstColourNamed(QString::fromLatin1(text));
        return colour ? colour->name().toStdString() : std::string("none");
    };
    EXPECT_EQ(named("makes it black (not the dark blue)"), "#000000");
    EXPECT_EQ(named("goes back to dark blue, not black"), "#000080");
    EXPECT_EQ(named("goes back to the usual one"), "none");
}

class MainPage : public HelpFile {
protected:
    QString text() const { return chm.text(QStringLiteral("main.html")).simplified(); }
    QString html() const { return QString::fromLatin1(chm.read(QStringLiteral("main.html")).value_or(QByteArray())); }
};

// The sentence on Reset Bkgnd Color names the colour the background takes, and keeps at the
// next start.
TEST_F(MainPage, NamesTheColourResetBkgndColorGives)
{
    const QString page = text();
    const qsizetype at = page.indexOf(QStringLiteral("Reset Bkgnd Color"));
    ASSERT_GE(at, 0);
    const qsizetype end = page.indexOf(QStringLiteral(". "), at);
    const QString sentence = page.mid(at, end < 0 ? -1 : end - at);
    const std::optional<QColor> named = firstColourNamed(sentence);
    ASSERT_TRUE(named) << "no colour named: " << sentence.toStdString();
    kit::clearSettings();
    {
        kit::App app;
        app.main().action(QStringLiteral("mnuWinRstBkC"))->trigger();
        kit::settle();
        EXPECT_EQ(app.main().area()->background().color().name().toStdString(), named->name().toStdString()) << sentence.toStdString();
        app.exit();
    }
    kit::App next;
    EXPECT_EQ(next.main().area()->background().color().name().toStdString(), named->name().toStdString()) << "at the next start";
}

// The menu of the menu bar that is open, by name ("" when none).
QString openMenuName(kit::App& app)
{
    for (QAction* title : app.main().menuBar()->actions())
        if (QMenu* menu = title->menu(); menu && menu->isVisible()) return menu->objectName();
    return {};
}

void closeMenus()
{
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) kit::pressKeys(QStringLiteral("{ESC}"));
}

// A caption as the window shows it: "C&lear" reads "Clear".
QString shownCaption(QString caption) { return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1")); }

// The letters the shown, enabled controls of a tool window underline (Alt and the letter).
QList<QKeySequence> underlinedLetters(QWidget& window)
{
    QList<QKeySequence> letters;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled()) continue;
        QString caption;
        if (const auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
        else if (const auto* group = qobject_cast<QGroupBox*>(control)) caption = group->title();
        else if (const auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) caption = label->text();
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        if (!letter.isEmpty()) letters << letter;
    }
    return letters;
}

// What the page says a letter does: "File opens with Alt+L, Fractions with Alt+F" (a menu), and
// "in <a href="mod33.html">Financial Calculations</a> Alt+L presses <b>Clear</b>" (a tool's control).
struct OpensMenu {
    QString menu;
    QKeySequence keys;
};
struct PressesControl {
    int module;
    QKeySequence keys;
    QString control;
};

std::vector<OpensMenu> menuClaims(const QString& text)
{
    static const QRegularExpression claim(QStringLiteral("(\\w+) (?:opens )?with Alt\\+(\\w)\\b"));
    std::vector<OpensMenu> claims;
    for (const QRegularExpressionMatch& m : claim.globalMatch(text))
        claims.push_back({m.captured(1), QKeySequence(QStringLiteral("Alt+") + m.captured(2))});
    return claims;
}

std::vector<PressesControl> controlClaims(const QString& html)
{
    static const QRegularExpression claim(
        QStringLiteral("in\\s+<a href=\"mod(\\d+)\\.html\">[^<]*</a>[^<]*?Alt\\+(\\w)\\s+presses\\s+<b>([^<]+)</b>"));
    std::vector<PressesControl> claims;
    for (const QRegularExpressionMatch& m : claim.globalMatch(html))
        claims.push_back({m.captured(1).toInt(), QKeySequence(QStringLiteral("Alt+") + m.captured(2)), m.captured(3).simplified()});
    return claims;
}

TEST(MainPageKeys, AreReadFromTheirSentences)
{
    const std::vector<OpensMenu> menus = menuClaims(QStringLiteral("File opens with Alt+L, Fractions with Alt+F. Alt and the letter"));
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1].menu.toStdString(), "Fractions");
    EXPECT_EQ(menus[1].keys, QKeySequence(QStringLiteral("Alt+F")));
    const std::vector<PressesControl> controls = controlClaims(QStringLiteral(
        "So in <a href=\"mod33.html\">Financial Calculations</a> Alt+L presses <b>Clear</b>, in\n<a href=\"mod53.html\">Ohm's"
        " Law</a> and most others Alt+L\npresses <b>Clear All</b>."));
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[1].module, 53);
    EXPECT_EQ(controls[1].control.toStdString(), "Clear All");
}

// Each tool's window as the menu opens it, with the focus in it.
ModuleWindow* openTool(kit::App& app, int module)
{
    app.main().area()->closeAllSubWindows();
    kit::settle();
    kit::clearSettings();
    app.dialogs().clear();
    return app.open(module);
}

// A letter the page says opens a menu does so in a tool no control of which underlines it. Where a
// tool's control does underline it, the letter acts there instead, and the page gives such a tool
// and the control the letter presses; each control the page names so is pressed by its letter.
TEST_F(MainPage, SaysWhereAToolsUnderlinedLetterComesBeforeTheMenu)
{
    const std::vector<OpensMenu> menus = menuClaims(text());
    const std::vector<PressesControl> controls = controlClaims(html());
    ASSERT_FALSE(menus.empty());
    kit::App app;
    std::vector<std::pair<int, QList<QKeySequence>>> underlined;
    for (const ModuleRow& row : ModuleTable())
        if (ModuleWindow* window = isModuleBuilt(row.number) ? openTool(app, row.number) : nullptr)
            underlined.emplace_back(row.number, underlinedLetters(*window));
    for (const OpensMenu& claim : menus) {
        SCOPED_TRACE(QStringLiteral("%1 opens with %2").arg(claim.menu, claim.keys.toString()).toStdString());
        QList<int> taking, leaving;
        for (const auto& [module, letters] : underlined) (letters.contains(claim.keys) ? taking : leaving) << module;
        ASSERT_FALSE(leaving.isEmpty());
        ModuleWindow* window = openTool(app, leaving.first());
        ASSERT_TRUE(window && window->isAncestorOf(QApplication::focusWidget()));
        kit::pressKeys(QStringLiteral("{%1}").arg(claim.keys.toString().toUpper()));
        const QString open = openMenuName(app);
        closeMenus();
        const QMenu* menu = nullptr;
        for (QAction* title : app.main().menuBar()->actions())
            if (shownCaption(title->text()) == claim.menu) menu = title->menu();
        ASSERT_TRUE(menu) << "no menu " << claim.menu.toStdString();
        EXPECT_EQ(open.toStdString(), menu->objectName().toStdString()) << "in module " << leaving.first();
        const bool given = std::any_of(controls.cbegin(), controls.cend(), [&](const PressesControl& c) {
            return c.keys == claim.keys && taking.contains(c.module);
        });
        QStringList modules;
        for (int module : std::as_const(taking)) modules << QString::number(module);
        EXPECT_TRUE(taking.isEmpty() || given) << "a control takes the letter in modules " << modules.join(", ").toStdString()
                                               << ", and the page names no such tool and control";
    }
    for (const PressesControl& claim : controls) {
        SCOPED_TRACE(QStringLiteral("module %1: %2 presses %3").arg(claim.module).arg(claim.keys.toString(), claim.control).toStdString());
        ModuleWindow* window = openTool(app, claim.module);
        ASSERT_TRUE(window && window->isAncestorOf(QApplication::focusWidget()));
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && shownCaption(b->text()) == claim.control) button = b;
        ASSERT_TRUE(button) << "the window shows no button " << claim.control.toStdString();
        const QSignalSpy clicks(button, &QAbstractButton::clicked);
        kit::pressKeys(QStringLiteral("{%1}").arg(claim.keys.toString().toUpper()));
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(openMenuName(app).toStdString(), "");
        closeMenus();
    }
    app.main().area()->closeAllSubWindows();
    kit::settle();
}

} // namespace
} // namespace helpfile
