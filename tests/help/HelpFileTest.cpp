// The built help file: its pages, contents and index, each module page's menu path, toolbar button
// and window captions, the worked example of each module replayed through the tool itself, and the
// Index and Contents tabs as the viewer reads them (the Search tab: HelpSearchTest.cpp).
#include "HelpFile.h"
#include "ViewerReading.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QAbstractItemView>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace helpfile {
namespace {

// "&Heat && Calorimetry" as the menu shows it: "Heat & Calorimetry".
QString shown(QString caption)
{
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The answers of a module's worked example: the texts after "expect <control>" and "shows <control>".
QStringList exampleAnswers(int module)
{
    QFile source(QStringLiteral(TQ_HELP_SOURCE "/modules/%1.html").arg(module, 2, 10, QLatin1Char('0')));
    if (!source.open(QIODevice::ReadOnly)) return {};
    QStringList answers;
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n'))
        if (line.startsWith("@example expect ") || line.startsWith("@example shows ") || line.startsWith("@example list "))
            answers << line.section(' ', 3).simplified();
    return answers;
}

TEST_F(HelpFile, HoldsTheStartPageMainWindowPageContentsAndIndex)
{
    for (const char* name : {"index.html", "main.html", "toc.hhc", "index.hhk", "help.css"})
        EXPECT_TRUE(chm.read(name)) << name;
    EXPECT_TRUE(chm.text("main.html").contains("/m 1,2"));
    const QByteArray toc = chm.read("toc.hhc").value_or(QByteArray());
    const QByteArray index = chm.read("index.hhk").value_or(QByteArray());
    for (const ModuleRow& row : ModuleTable()) {
        EXPECT_TRUE(toc.contains(pageOf(row.number).toLatin1())) << row.number;
        EXPECT_TRUE(index.contains(pageOf(row.number).toLatin1())) << row.number;
    }
}

TEST_F(HelpFile, StartPageListsEveryToolUnderItsMenu)
{
    const QByteArray start = chm.read("index.html").value_or(QByteArray());
    const QString text = chm.text("index.html");
    for (const ToolMenu& menu : ToolMenus()) {
        EXPECT_TRUE(text.contains(shown(QString::fromUtf8(menu.caption)))) << menu.caption;
        for (int module : menu.modules) {
            if (module == 0) continue;
            EXPECT_TRUE(start.contains("href=\"" + pageOf(module).toLatin1() + '"')) << module;
        }
    }
}

TEST_F(HelpFile, EachModulePageNamesItsMenuPathToolbarButtonAndTheCaptionOfEachOfItsWindows)
{
    kit::App app;
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const QString page = chm.text(pageOf(row.number));
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.simplified().contains((shown(row.menu) + " > " + shown(row.item)).simplified())) << page.left(300).toStdString();
        // The button by its tooltip as it reads: a tooltip has no access key, so "&&" is one ampersand.
        const auto* button = kit::find<QToolButton>(app.main().toolbar(row.toolbar == "Toolbar1" ? 1 : 2), row.key);
        ASSERT_NE(button, nullptr);
        const QString tooltip = QString(button->toolTip()).replace("&&", "&").simplified();
        EXPECT_TRUE(page.simplified().contains('"' + tooltip + "\", on the")) << tooltip.toStdString();
        EXPECT_FALSE(page.contains("&&"));
        for (const QString& windowClass : row.windows) {
            std::unique_ptr<ModuleWindow> window(createWindow(windowClass));
            ASSERT_TRUE(window) << windowClass.toStdString();
            const QString caption = window->windowTitle().trimmed();
            EXPECT_TRUE(page.simplified().contains('"' + caption.simplified() + '"')) << windowClass.toStdString() << ": " << caption.toStdString();
        }
    }
}

// True when the text holds the value whole: not as part of a longer word or number, so "1" is
// not found in "100", "-1" or "0.1", nor "6.67" in "6.67384E-5". A value that ends in "..."
// stands for the first digits of a longer number: "6.28..." is held by "6.28318530717959" and by
// the page's own "6.28...", not by "6.28".
bool holdsWhole(const QString& text, QString value)
{
    const bool cut = value.endsWith(QLatin1String("..."));
    if (cut) value.chop(3);
    if (value.isEmpty()) return true;
    const auto inWord = [](QChar c) { return c.isLetterOrNumber(); };
    const auto joinsNumber = [](QChar c) { return c == '.' || c == ',' || c == '-' || c == QChar(0x2212); };
    for (qsizetype at = text.indexOf(value); at >= 0; at = text.indexOf(value, at + 1)) {
        const qsizetype end = at + value.size();
        if (inWord(value.front()) && at > 0) {
            const QChar before = text[at - 1];
            if (inWord(before) || (value.front().isDigit() && joinsNumber(before))) continue;
        }
        if (cut) {
            // More digits follow, or the same "..." as written on the page.
            if ((end < text.size() && text[end].isDigit()) || text.mid(end, 3) == QLatin1String("...")) return true;
            continue;
        }
        if (inWord(value.back()) && end < text.size()) {
            const QChar after = text[end];
            const bool digitFollows = end + 1 < text.size() && text[end + 1].isDigit();
            if (inWord(after) || (value.back().isDigit() && (after == '.' || after == ',') && digitFollows)) continue;
        }
        return true;
    }
    return false;
}

TEST(HelpAnswers, MatchOnlyWholeValues)
{
    EXPECT_TRUE(holdsWhole("Correlation (r) = 100 %", "100"));
    EXPECT_TRUE(holdsWhole("r = 1, a perfect fit", "1"));
    EXPECT_TRUE(holdsWhole("1, 2, 2, 3", "2, 2, 3"));
    EXPECT_TRUE(holdsWhole("Total $215,838.19 in all", "215,838.19"));
    for (const char* text : {"Correlation (r) = 100 %", "-1", "0.1", "x = 21", "2,100", "1.5"})
        EXPECT_FALSE(holdsWhole(text, "1")) << text;
    EXPECT_FALSE(holdsWhole("6.67384E-5", "6.67"));
    EXPECT_TRUE(holdsWhole("6.28318530717959", "6.28..."));
    EXPECT_TRUE(holdsWhole("Vc = 6.28...", "6.28..."));
    EXPECT_FALSE(holdsWhole("16.28", "6.28..."));
    EXPECT_FALSE(holdsWhole("Vc = 6.28", "6.28..."));
    EXPECT_FALSE(holdsWhole("It is not factorable", "factor"));
}

// The items of a list box, as the window lists them: "1, 2, 2, 3".
QString listed(QWidget* window, const QString& name)
{
    auto* view = kit::find<QAbstractItemView>(window, name);
    if (!view || !view->model()) return {};
    QStringList items;
    for (int row = 0; row < view->model()->rowCount(); ++row) items << view->model()->index(row, 0).data().toString().simplified();
    return items.join(QStringLiteral(", "));
}

// "@example" lines of a module's help text: type, click or choose as the student does, then the
// answer the page shows ("expect <control> <text>": the whole text, "shows <control> <text>": a
// whole part of it, "list <control> <a, b, ...>": the items of a list, "message <text>": the last
// message box, "title <text>": its title). Each answer must stand whole on the page, and every
// message box the steps bring up must be one the example names.
TEST_F(HelpFile, EachWorkedExampleGivesTheAnswerItsPageShows)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        QFile source(QStringLiteral(TQ_HELP_SOURCE "/modules/%1.html").arg(row.number, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString page = chm.text(pageOf(row.number)).simplified();
        kit::clearSettings();
        kit::App app;
        ModuleWindow* w = app.open(row.number);
        const std::vector<kit::Message>& shown = app.dialogs().messages;
        size_t named = 0; // the messages shown so far that a step has named
        const auto noOtherMessage = [&](size_t upTo) {
            for (; named < upTo; ++named) ADD_FAILURE() << "the example does not name the message \"" << shown[named].text.toStdString() << '"';
        };
        int answers = 0;
        for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
            if (!line.startsWith("@example ")) continue;
            const QString step = line.mid(9).trimmed();
            const QString verb = step.section(' ', 0, 0);
            const QString name = step.section(' ', 1, 1);
            const QString rest = step.section(' ', 2);
            if (verb == "type" || verb == "click" || verb == "choose") noOtherMessage(shown.size());
            if (verb == "type") kit::retype(w, name, rest);
            else if (verb == "click") kit::click(w, name);
            else if (verb == "choose") kit::choose(w, name, rest);
            else if (verb == "expect" || verb == "shows" || verb == "list" || verb == "message" || verb == "title") {
                const bool ofMessage = verb == "message" || verb == "title";
                const QString answer = (ofMessage ? step.section(' ', 1) : rest).simplified();
                QString got;
                if (ofMessage) {
                    // A message step names a message the steps since the last one brought up.
                    if (verb == "message" ? shown.size() == named : shown.empty()) {
                        ADD_FAILURE() << "no message was shown: " << step.toStdString();
                        continue;
                    }
                    if (verb == "message") noOtherMessage(shown.size() - 1);
                    named = shown.size();
                    got = verb == "message" ? shown.back().text : shown.back().title;
                } else {
                    got = verb == "list" ? listed(w, name) : kit::text(w, name);
                }
                got = got.simplified();
                if (verb == "shows") EXPECT_TRUE(holdsWhole(got, answer)) << got.toStdString() << " | " << step.toStdString();
                else EXPECT_EQ(got.toStdString(), answer.toStdString()) << step.toStdString();
                EXPECT_TRUE(holdsWhole(page, answer)) << "the page does not show " << answer.toStdString();
                ++answers;
            } else ADD_FAILURE() << "unknown step: " << step.toStdString();
        }
        noOtherMessage(shown.size());
        EXPECT_GT(answers, 0) << "no answer checked";
    }
}

TEST_F(HelpFile, IndexLeadsWhatAStudentLooksUpToThePageThatDoesIt)
{
    const auto entries = sitemapEntries(chm.read("index.hhk").value_or(QByteArray()));
    const struct {
        const char* words;
        int module;
    } lookups[] = {
        {"LCM", 10}, {"GCF", 10}, {"standard deviation", 25}, {"hypotenuse", 1}, {"Statistics", 25}, {"slope", 29},
        {"interest", 33}, {"Boyle's law", 42}, {"half-life", 57}, {"molar mass", 55}, {"mixed number", 21},
        {"Roman numerals", 13}, {"quadratic formula", 8}, {"z-score", 28}, {"Snell's law", 52},
        {"Celsius", 12}, {"Fahrenheit", 12}, {"Kelvin", 12}, {"metre", 12}, {"litre", 12}, {"kilogram", 12}, {"gram", 12},
        {"HCF", 10}, {"highest common factor", 10}, {"compound interest", 33}, {"variance", 25},
        {"distance between two points", 29}, {"midpoint", 29},
    };
    for (const auto& lookup : lookups) {
        QStringList pages;
        for (const auto& [label, local] : entries)
            if (label.compare(QLatin1String(lookup.words), Qt::CaseInsensitive) == 0) pages << local;
        EXPECT_EQ(pages, QStringList{pageOf(lookup.module)}) << lookup.words;
    }
}

TEST_F(HelpFile, EveryToolPageHasKeywordsBesideItsNames)
{
    const auto entries = sitemapEntries(chm.read("index.hhk").value_or(QByteArray()));
    for (const ModuleRow& row : ModuleTable()) {
        int count = 0;
        for (const auto& entry : entries) count += entry.second == pageOf(row.number);
        EXPECT_GE(count, 5) << "module " << row.number << " has only its names in the index";
    }
}

TEST_F(HelpFile, ContentsAndIndexLabelsReadAsTheMenusShowThem)
{
    for (const char* file : {"toc.hhc", "index.hhk"}) {
        SCOPED_TRACE(file);
        const auto entries = sitemapEntries(chm.read(file).value_or(QByteArray()));
        ASSERT_FALSE(entries.empty());
        QStringList labels;
        for (const auto& entry : entries) {
            labels << entry.first;
            for (const char* code : {"&amp;", "&gt;", "&lt;", "&&", "&quot;", "  "})
                EXPECT_FALSE(entry.first.contains(QLatin1String(code))) << '"' << entry.first.toStdString() << '"';
        }
        EXPECT_TRUE(labels.contains("Dec > Fract") || labels.contains("Dec > Fract (Fractions)")) << labels.join('|').toStdString();
        EXPECT_TRUE(labels.contains("Heat & Calorimetry") || labels.contains("Heat & Calorimetry (Chemistry)"));
        EXPECT_TRUE(labels.contains("Half-Life / Decay") || labels.contains("Half-Life / Decay (Chemistry)"));
    }
}

// Both trees show the labels exactly as the files name them, however the viewer reads them.
TEST_F(HelpFile, IndexTabShowsEveryEntryAsTheIndexFileNamesIt)
{
    QStringList named;
    for (const auto& entry : sitemapEntries(chm.read("index.hhk").value_or(QByteArray()))) named << entry.first;
    ASSERT_GT(named.size(), 300);
    QStringList shown = viewerIndexLabels(chm);
    QStringList broken;
    for (const QString& label : std::as_const(shown))
        if (!named.contains(label)) broken << label;
    for (const QString& label : std::as_const(named))
        if (!shown.contains(label)) broken << "(missing) " + label;
    EXPECT_TRUE(broken.isEmpty()) << broken.size() << " entries broken: " << broken.join(" | ").toStdString();
    shown.sort(Qt::CaseInsensitive);
    named.sort(Qt::CaseInsensitive);
    EXPECT_TRUE(shown == named) << "the Index tab lists entries more or fewer times than the index file";
    EXPECT_TRUE(shown.contains("Dec > Fract (Fractions)") || shown.contains("Dec > Fract"));
}

TEST_F(HelpFile, ContentsTabShowsEveryLabelAsTheContentsFileNamesIt)
{
    const QByteArray toc = chm.read(systemFileName(chm, 0)).value_or(QByteArray());
    QStringList named;
    for (const auto& entry : sitemapEntries(toc)) named << entry.first;
    ASSERT_GT(named.size(), 67);
    const QStringList shown = viewerContentsLabels(chm);
    EXPECT_EQ(shown.join(" | ").toStdString(), named.join(" | ").toStdString());
    EXPECT_TRUE(shown.contains("Heat & Calorimetry"));
}

// A viewer names a page after the contents entry that opens it (kchmviewer titles its tab so): a
// menu's book opens no page, and no two entries open the same page, in the contents file and in
// the binary contents the viewers read.
TEST_F(HelpFile, EachPageHasOneContentsEntryAndBooksOpenNone)
{
    QStringList books;
    for (const ToolMenu& menu : ToolMenus()) books << shown(QString::fromUtf8(menu.caption));
    const auto sources = {std::make_pair("toc.hhc", sitemapEntries(chm.read(systemFileName(chm, 0)).value_or(QByteArray()))),
                          std::make_pair("binary contents", viewerContentsEntries(chm))};
    for (const auto& [source, entries] : sources) {
        SCOPED_TRACE(source);
        ASSERT_GT(entries.size(), 67u);
        std::map<QString, QStringList> labelsOf;
        for (const auto& [label, page] : entries) {
            if (books.contains(label)) EXPECT_TRUE(page.isEmpty()) << label.toStdString() << " opens " << page.toStdString();
            else labelsOf[page] << label;
        }
        for (const QString& page : allPages())
            EXPECT_EQ(labelsOf[page].size(), 1) << page.toStdString() << ": " << labelsOf[page].join(" | ").toStdString();
        EXPECT_EQ(labelsOf["index.html"], QStringList{"Tallyquad Help"});
    }
}

// Titles are the help's own text: spelt right, brackets closed, and covering every window.
TEST_F(HelpFile, PageTitlesAreSpeltRightAndComplete)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const QString page = QString::fromLatin1(chm.read(pageOf(row.number)).value_or(QByteArray()));
        static const QRegularExpression heading(QStringLiteral("<h1>(.*)</h1>"));
        const QString title = QTextDocumentFragment::fromHtml(heading.match(page).captured(1)).toPlainText();
        ASSERT_FALSE(title.isEmpty());
        EXPECT_EQ(title.count('('), title.count(')')) << title.toStdString();
        for (const char* misspelt : {"logrithm", "arithmatic", "molecuar", "coulombs", "percholor"})
            EXPECT_FALSE(title.contains(QLatin1String(misspelt), Qt::CaseInsensitive)) << title.toStdString();
    }
    EXPECT_TRUE(chm.text(pageOf(6)).section('\n', 0, 3).contains("Multiplication"));
}

// The viewer may ignore the style sheet: each answer of a worked example stands in a paragraph
// of its own rather than inside a sentence.
TEST_F(HelpFile, EachExampleAnswerStandsOnItsOwnLine)
{
    static const QRegularExpression answerBlock(QStringLiteral("<p class=\"answer\">(.*?)</p>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const QString page = QString::fromLatin1(chm.read(pageOf(row.number)).value_or(QByteArray()));
        EXPECT_FALSE(page.contains("<span class=\"answer\">"));
        QStringList blocks;
        for (const QRegularExpressionMatch& m : answerBlock.globalMatch(page))
            blocks << QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
        for (const QString& answer : exampleAnswers(row.number)) {
            const bool alone = std::any_of(blocks.cbegin(), blocks.cend(), [&](const QString& b) { return b.contains(answer); });
            EXPECT_TRUE(alone) << "\"" << answer.toStdString() << "\" is not in an answer paragraph";
        }
    }
}

} // namespace
} // namespace helpfile
