// Each module's page names what its window shows: the caption of every box, option, check box and
// button, found by opening the window and trying each of its options, and every message box the
// window tests were seen to show (kit/ShownMessages.h; ctest runs those tests first and names
// their record in TQ_SHOWN_MESSAGES).
#include "HelpFile.h"
#include "ToolTexts.h"
#include "WindowTour.h"
#include "kit/Kit.h"
#include "kit/ShownMessages.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>
#include <utility>
#include <gtest/gtest.h>

namespace helpfile {
namespace {

// A message with each number as "#": a message built from numbers compares by its fixed words.
QString fixedWords(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("[-\u2212+]?(\\d[\\d,]*)?\\.?\\d+([eE][-+]?\\d+)?"));
    return QString(text).replace(number, QStringLiteral("#")).simplified();
}

// The pattern of a page's quote: the same words, any numbers, and "..." on the page for any text
// the window fills in. Whole: it stands for all of a message; else it may be part of a text.
bool quoteMatches(const QString& quote, const QString& shown, bool whole)
{
    const QStringList pieces = fixedWords(quote).split(QStringLiteral("..."));
    if (std::none_of(pieces.cbegin(), pieces.cend(), [](const QString& p) { return p.contains(QRegularExpression(QStringLiteral("\\w"))); }))
        return false;
    QStringList escaped;
    for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece.trimmed());
    const QString words = escaped.join(QStringLiteral("\\s*.*?\\s*"));
    const QRegularExpression pattern(whole ? QRegularExpression::anchoredPattern(words) : QStringLiteral("(?<!\\w)%1(?!\\w)").arg(words),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fixedWords(shown)).hasMatch();
}

// True when a page's quote stands for the message box shown.
bool quoteStandsFor(const QString& quote, const QString& shown) { return quoteMatches(quote, shown, true); }
// True when a page's quote is found in a text the window shows (a line of the working, a value).
bool quoteFoundIn(const QString& quote, const QString& shown) { return quoteMatches(quote, shown, false); }

TEST(HelpPageQuotes, StandForTheMessagesTheyName)
{
    EXPECT_TRUE(quoteStandsFor("Total Percentage = 90%. Please check values", "Total Percentage = 110%. Please check values"));
    EXPECT_TRUE(quoteStandsFor("Not valid compound for Nitrogen determination...", "Not valid compound for Nitrogen determination.\nUse N2"));
    EXPECT_TRUE(quoteStandsFor("... is not a number", "Side A is not a number"));
    EXPECT_TRUE(quoteStandsFor("Value(s) can't be negative or zero", "Value(s)  can't be negative\r\nor zero"));
    EXPECT_FALSE(quoteStandsFor("Value(s) can't be negative", "Value(s) can't be negative or zero"));
    EXPECT_FALSE(quoteStandsFor("Total Percentage = 90%", "Total Percentage = 90%. Please check values"));
    EXPECT_FALSE(quoteStandsFor("...", "anything"));
    EXPECT_TRUE(quoteFoundIn(" n/a ", " n/a  = Density (g/cc)"));
    EXPECT_TRUE(quoteFoundIn("0 = 5 :False for every X", " 0 X  =  7\n 0  =  7     :False for every X\n"));
    EXPECT_FALSE(quoteFoundIn("True for every X", "Untrue for every X"));
}

TEST(HelpPageQuotes, ItemsStartWithTheirMessagesAndMayBeMarkedAsGuards)
{
    const std::vector<QuotedMessage> items = quotedMessageItems(
        "<h2>Messages</h2><ul><li>\"Overflow\", \"Division by zero\" (title \"Error\"): press \"Clear\".</li>"
        "<li class=\"guard\">\"Invalid fraction\": a safeguard.</li></ul><h2>Formulas</h2><p>\"x\"</p>");
    QStringList leading, guards, others;
    for (const QuotedMessage& m : items) (m.guard ? guards : m.leading ? leading : others) << m.quote;
    EXPECT_EQ(leading, (QStringList{"Overflow", "Division by zero"}));
    EXPECT_EQ(others, (QStringList{"Error", "Clear"}));
    EXPECT_EQ(guards, QStringList{"Invalid fraction"});
}

class HelpPages : public HelpFile {};

TEST_F(HelpPages, ListEveryMessageTheirWindowsWereSeenToShow)
{
    const QString folder = kit::shownMessagesFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "no record of the window tests' messages: run through ctest (-R HelpPages)";
    std::map<int, std::map<QString, QString>> shownBy; // module: text -> title
    for (const kit::ShownMessage& m : kit::readShownMessages(folder))
        if (m.module > 0 && !m.inWindow) shownBy[m.module].emplace(m.text.simplified(), m.title);
    ASSERT_FALSE(shownBy.empty()) << "no message recorded in " << folder.toStdString();
    // What every tool's boxes may say (a refused paste) is listed once, on the start page.
    const QStringList everyTool = quotedMessages(chm.read(QStringLiteral("index.html")).value_or(QByteArray()));
    for (const auto& [module, shown] : shownBy) {
        const QStringList quotes = quotedMessages(chm.read(pageOf(module)).value_or(QByteArray())) + everyTool;
        QStringList missing;
        for (const auto& [text, title] : shown)
            if (std::none_of(quotes.cbegin(), quotes.cend(), [&](const QString& q) { return quoteStandsFor(q, text); }))
                missing << QStringLiteral("\"%1\" (title %2)").arg(text, title);
        EXPECT_TRUE(missing.isEmpty()) << "module " << module << "'s page does not list:\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The other way round: every message a page quotes was seen in a window brought up a user's way
// (by the window tests and the sweep of wrong inputs): a message box, or a text a test read from
// the window (a line of the working, " n/a "). A message no user can bring about stays only when
// the page marks it as a guard and says in plain words that it is a safeguard. The messages are
// the quotes an item of a Messages section starts with. One the start page lists for every tool
// counts when any tool showed it.
TEST_F(HelpPages, QuoteOnlyMessagesAWindowWasSeenToShowOrMarkThemAsGuards)
{
    const QString folder = kit::shownMessagesFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "no record of the window tests' messages: run through ctest (-R HelpPages)";
    struct Seen {
        QStringList messages, windowTexts;
        bool any(const QString& quote) const
        {
            return std::any_of(messages.cbegin(), messages.cend(), [&](const QString& t) { return quoteStandsFor(quote, t); })
                   || std::any_of(windowTexts.cbegin(), windowTexts.cend(), [&](const QString& t) { return quoteFoundIn(quote, t); });
        }
    };
    // Only what a user's ways brought up counts: a message shown after a test set a box's text
    // directly is one no key, click or paste brings about.
    std::map<int, Seen> shownBy, shownOtherwise; // module -> what was seen; 0: by any module
    for (const kit::ShownMessage& m : kit::readShownMessages(folder)) {
        auto& by = m.typed ? shownBy : shownOtherwise;
        for (const int module : {m.module, 0}) (m.inWindow ? by[module].windowTexts : by[module].messages) << m.text.simplified();
    }
    ASSERT_FALSE(shownBy.empty()) << "no message recorded in " << folder.toStdString();
    QStringList pages = {QStringLiteral("index.html")};
    for (const ModuleRow& row : ModuleTable()) pages << pageOf(row.number);
    const QStringList everyTool = quotedMessages(chm.read(pages.first()).value_or(QByteArray()));
    for (int i = 0; i < pages.size(); ++i) {
        const int module = i == 0 ? 0 : ModuleTable()[size_t(i - 1)].number;
        QStringList unseen, unsaid;
        for (const QuotedMessage& m : quotedMessageItems(chm.read(pages[i]).value_or(QByteArray()))) {
            if (!m.leading) continue;
            if (m.guard) {
                if (!m.item.contains(QLatin1String("safeguard"), Qt::CaseInsensitive)) unsaid << m.quote;
                continue;
            }
            // A message every tool's boxes may say counts when any tool said it.
            const bool everyTools = everyTool.contains(m.quote);
            const int by = everyTools ? 0 : module;
            if (!shownBy[by].any(m.quote))
                unseen << QStringLiteral("\"%1\"%2").arg(m.quote, shownOtherwise[by].any(m.quote)
                                                                   ? QStringLiteral(" (shown only after a test set a box's text directly)")
                                                                   : QString());
        }
        EXPECT_TRUE(unseen.isEmpty()) << pages[i].toStdString() << " lists messages no test saw a window show (a user cannot "
                                      << "meet them: mark each kept as a safeguard <li class=\"guard\">):\n  "
                                      << unseen.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(unsaid.isEmpty()) << pages[i].toStdString() << " marks as a guard without saying it is a safeguard: "
                                      << unsaid.join(QStringLiteral(", ")).toStdString();
    }
}

bool isBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

// A caption as the student reads it and a page names it: markup and access-key marks gone, the
// sign it ends in dropped ("Angle A =", "(x) =", "X +").
QString readable(QString text)
{
    static const QRegularExpression reference(QStringLiteral("&#?\\w+;"));
    if (Qt::mightBeRichText(text) || text.contains(reference)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression accessKey(QStringLiteral("&(\\S)"));
    static const QRegularExpression endSign(QStringLiteral("\\s*[:=+]$"));
    text = text.replace(accessKey, QStringLiteral("\\1")).simplified();
    for (qsizetype size = -1; size != text.size();) {
        size = text.size();
        text = text.remove(endSign).trimmed();
    }
    return text;
}

// The fixed texts of a module's windows: the string literals of its sources, read as captions.
QSet<QString> fixedTexts(const ModuleRow& row)
{
    QSet<QString> texts;
    const ToolTexts tool = ToolTexts::ofModule(row);
    for (const QString& path : tool.files()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QString& literal : stringLiterals(QString::fromUtf8(file.readAll()))) texts.insert(readable(literal));
    }
    return texts;
}

// A label a student reads as a caption of its own though no box stands beside it: one of the
// window's fixed texts of a few words ("Enter 2 Values", "Given", "Click for more results"), not
// a result or a sentence of instructions.
bool standsAsCaption(const QString& caption, const QSet<QString>& fixed)
{
    return fixed.contains(caption) && caption.split(u' ', Qt::SkipEmptyParts).size() <= 5;
}

// The captions a window shows now: its buttons, options, check boxes and group titles, the labels
// that caption a box (its buddy, or standing beside it: touching it or a few pixels off) and the
// labels that show one of the window's fixed texts. Texts without a letter name nothing.
void addCaptions(const QWidget& window, const QSet<QString>& fixed, std::map<QString, QString>& captions)
{
    QList<QRect> boxes;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && isBox(widget))
            boxes << QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()).adjusted(-8, -8, 8, 8);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) caption = button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) caption = group->title();
        else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QRect at(label->mapTo(&window, QPoint(0, 0)), label->size());
            if ((label->buddy() && isBox(label->buddy()))
                || std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRect& box) { return box.intersects(at); })
                || standsAsCaption(readable(label->text()), fixed))
                caption = label->text();
        }
        caption = readable(caption);
        // A label beside a box that shows a number ("599.585 THz", "x2") is a result, not a caption.
        if (qobject_cast<const QLabel*>(widget) && !fixed.contains(caption)
            && std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isDigit(); }))
            continue;
        if (std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); })) captions.emplace(caption, widget->objectName());
    }
}

// The names of the rows a window opened by a label shows ("CoSecant (CSC) = 1/SIN = 1.414" names
// "CoSecant (CSC)"): the text before the first "=" of each line, when it holds no number.
void addRowNames(const QStringList& texts, const QString& opener, std::map<QString, QString>& captions)
{
    for (QString text : texts) {
        if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
        for (const QString& line : text.split(u'\n')) {
            if (!line.contains(u'=')) continue;
            const QString name = readable(line.section(u'=', 0, 0));
            if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); })
                && std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); }))
                captions.emplace(name, opener + QStringLiteral(" (its window)"));
        }
    }
}

// Every caption a window shows as it opens and after each of its options, check boxes and buttons
// that stay pressed (a picture button choosing a mode) is chosen in turn, with the name of the
// control that shows it.
void addOpeningCaptions(ModuleWindow* window, const QSet<QString>& fixed, std::map<QString, QString>& captions)
{
    addCaptions(*window, fixed, captions);
    QStringList choices;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if ((button->isCheckable() || qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button))
            && !button->objectName().isEmpty())
            choices << button->objectName();
    for (const QString& name : std::as_const(choices)) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        kit::click(window, name);
        addCaptions(*window, fixed, captions);
    }
}

// While alive, every window a click shows over the tool window (More Info, a formula) adds its
// title and its captions, named after the control that opened it.
class ShownOver {
public:
    ShownOver(kit::App& app, const QString& opener, const QSet<QString>& fixed, std::map<QString, QString>& captions)
        : m_app(app)
    {
        m_app.dialogs().modalScripts.assign(4, [opener, &fixed, &captions](QWidget* shown) {
            std::map<QString, QString> own = {{readable(shown->windowTitle()), QString()}};
            addCaptions(*shown, fixed, own);
            for (const auto& [caption, control] : own)
                captions.emplace(caption, QStringLiteral("%1 of the window %2 opens").arg(control.isEmpty() ? QStringLiteral("title") : control, opener));
        });
    }
    ~ShownOver() { m_app.dialogs().modalScripts.clear(); }
    ShownOver(const ShownOver&) = delete;
    ShownOver& operator=(const ShownOver&) = delete;

private:
    kit::App& m_app;
};

// A window of the module shown afresh with results: opened as a student reaches it, a sample
// input typed (the module's worked example for the window the menu opens, else 2 in each box),
// and its Calculate (its default button) pressed, on empty settings. Null when the window closed
// on the way.
ModuleWindow* withResults(kit::App& app, int module, const tour::Reached& reached)
{
    app.main().area()->closeAllSubWindows();
    kit::settle();
    kit::clearSettings();
    ModuleWindow* window = tour::openWindow(app, module, reached);
    if (!window) return nullptr;
    if (reached.button.isEmpty()) window = tour::play(app, window, tour::exampleSteps(module));
    else
        for (const QString& box : tour::typingBoxes(*window)) kit::retype(window, box, QStringLiteral("2"));
    if (window && !tour::defaultButton(*window).isEmpty()) window = tour::press(app, window, tour::defaultButton(*window));
    return window;
}

bool clickable(const QLabel& label) { return label.isVisible() && !label.objectName().isEmpty() && (label.focusPolicy() & Qt::TabFocus); }

// The captions a window shows with results, the names of the rows that its underlined labels open,
// and the captions of the windows its labels and buttons then show over it (each question they
// ask answered with 2). A button that an earlier one greyed out (a new point clears the results)
// is pressed on a window shown afresh.
void addCalculatedCaptions(kit::App& app, int module, const tour::Reached& reached, const QSet<QString>& fixed,
                           std::map<QString, QString>& captions)
{
    QPointer<ModuleWindow> window = withResults(app, module, reached);
    if (!window) return;
    addCaptions(*window, fixed, captions);
    const QString calculate = tour::defaultButton(*window);
    const QStringList buttons = tour::actionButtons(*window);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!clickable(*label)) continue;
        const size_t before = app.dialogs().modalTexts.size();
        {
            const ShownOver over(app, label->objectName(), fixed, captions);
            kit::click(window, label->objectName());
        }
        if (label->font().underline())
            for (size_t i = before; i < app.dialogs().modalTexts.size(); ++i) addRowNames(app.dialogs().modalTexts[i], label->objectName(), captions);
    }
    for (const QString& button : buttons) {
        if (button == calculate) continue;
        if (!window || !kit::enabled(window, button)) window = withResults(app, module, reached);
        if (!window) return;
        const ShownOver over(app, button, fixed, captions);
        app.dialogs().inputAnswers.assign(4, QStringLiteral("2"));
        tour::press(app, window, button);
        app.dialogs().inputAnswers.clear();
    }
}

// Every window of the module a student reaches (the one the menu opens and those behind its push
// buttons), as it opens, with each option, and after Calculate.
std::map<QString, QString> captionsOf(const ModuleRow& row)
{
    std::map<QString, QString> captions;
    const QSet<QString> fixed = fixedTexts(row);
    for (const tour::Reached& reached : tour::windowsBehindButtons(row.number)) {
        kit::clearSettings();
        kit::App app;
        ModuleWindow* window = tour::openWindow(app, row.number, reached);
        if (!window) {
            ADD_FAILURE() << "module " << row.number << " did not show " << reached.windowClass.toStdString();
            continue;
        }
        addOpeningCaptions(window, fixed, captions);
        addCalculatedCaptions(app, row.number, reached, fixed, captions);
    }
    return captions;
}

// True when the caption stands whole in the page's text ("Mean", not the "Mean" of "Meaning");
// one written a letter a line ("T Y P E", "2 X 2") may stand as one word ("TYPE").
bool onPage(const QString& page, const QString& caption)
{
    const auto holds = [&](const QString& name) {
        return page.contains(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name))));
    };
    static const QRegularExpression letterALine(QStringLiteral("^(\\w\\s)+\\w$"));
    return holds(caption) || (letterALine.match(caption).hasMatch() && holds(QString(caption).remove(' ')));
}

// A suite of its own: it needs no record of messages, so it runs beside the window tests. A test
// a module, as each tours every window of its module.
class HelpPageCaptions : public HelpFile, public testing::WithParamInterface<int> {};

TEST_P(HelpPageCaptions, NameEveryCaptionOfTheirWindows)
{
    const ModuleRow& row = *findModule(GetParam());
    const QString page = chm.text(pageOf(row.number)).simplified();
    QStringList missing;
    for (const auto& [caption, control] : captionsOf(row))
        if (!onPage(page, caption)) missing << QStringLiteral("\"%1\" (%2)").arg(caption, control);
    EXPECT_TRUE(missing.isEmpty()) << "module " << row.number << "'s page does not name " << missing.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, HelpPageCaptions, testing::ValuesIn(moduleNumbers()),
                         [](const testing::TestParamInfo<int>& module) { return std::to_string(module.param); });

} // namespace
} // namespace helpfile
