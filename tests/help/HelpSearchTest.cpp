// The Search tab of the built help file, read as the viewer reads it, against each page as a
// browser renders it: every word a page shows finds the page, and no word lists a page that does
// not show it.
#include "HelpFile.h"
#include "ViewerReading.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace helpfile {
namespace {

// A page as a browser shows it: its title and its text, with a line break between blocks and
// around a subscript or superscript (log with a raised 2 reads "log", not "log2"). A typographic
// apostrophe reads as a plain one.
struct RenderedPage {
    QString title, text;
};

RenderedPage rendered(const QByteArray& html)
{
    QTextDocument document;
    document.setHtml(QString::fromLatin1(html));
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat::VerticalAlignment previous = QTextCharFormat::AlignNormal;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat::VerticalAlignment alignment = fragment.charFormat().verticalAlignment();
            if (alignment != previous) text += u'\n';
            text += fragment.text();
            previous = alignment;
        }
        text += u'\n';
    }
    return {document.metaInformation(QTextDocument::DocumentTitle), text.replace(QChar(0x2019), u'\'')};
}

// A letter or digit of a word a student can search for. The help file holds its words in its code
// page, which the viewers read as Latin-1: a Greek letter cannot be typed into its search, so in
// "bΣx" the words are "b" and "x". A fraction or a raised digit (½, ²) is no part of a word either.
bool searchable(QChar c) { return c.unicode() <= 0xff && (c.isLetter() || c.isDigit()); }

// The words of three or more letters a page shows, in lower case, each with the words a student
// types to find it: the word itself and, for a word with an apostrophe, the part before it
// ("Ohm's" is found by "ohm's" and "ohm").
std::map<QString, QStringList> searchedWords(const QString& text)
{
    // An apostrophe belongs to a word between two of its letters.
    const auto inWord = [&text](qsizetype at, qsizetype start) {
        return searchable(text[at]) || (at > start && text[at] == u'\'' && at + 1 < text.size() && searchable(text[at + 1]));
    };
    std::map<QString, QStringList> words;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && inWord(end, i)) ++end;
        if (end == i) {
            ++i;
            continue;
        }
        const QString word = text.mid(i, end - i).toLower();
        i = end;
        const qsizetype letters = std::count_if(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
        if (letters < 3 || letters + word.count(u'\'') != word.size()) continue;
        QStringList& typed = words[word];
        typed = {word};
        if (word.contains(u'\'')) typed << word.section(u'\'', 0, 0);
    }
    return words;
}

// True when the text shows the word whole, in any case: no letter or digit of a word right before
// or after it.
bool showsWord(const QString& text, const QString& word)
{
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !searchable(text[at - 1])) && (end == text.size() || !searchable(text[end]))) return true;
    }
    return false;
}

TEST(HelpSearchReading, RendersScriptsApartAndFindsWholeWords)
{
    const RenderedPage page = rendered("<html><head><title>Ohm&#8217;s Law</title></head><body><p>log<sub>2</sub>(n) "
                                       "= 4 &middot; x<sup>2</sup>, Ohm&#8217;s law, &frac12;MV&sup2;, &Sigma;xy</p>"
                                       "<p>can't</p></body></html>");
    EXPECT_EQ(page.title.toStdString(), "Ohm\u2019s Law");
    for (const char* word : {"log", "x", "ohm's", "ohm", "mv", "xy"}) EXPECT_TRUE(showsWord(page.text, word)) << word;
    for (const char* word : {"log2", "middot", "oh", "hm", "m"}) EXPECT_FALSE(showsWord(page.text, word)) << word;
    const auto words = searchedWords(page.text);
    EXPECT_EQ(words.at("ohm's"), (QStringList{"ohm's", "ohm"}));
    EXPECT_EQ(words.at("can't"), (QStringList{"can't", "can"}));
    EXPECT_EQ(words.at("log"), QStringList{"log"});
    EXPECT_EQ(words.count("middot") + words.count("sigma"), 0u);
}

class HelpSearch : public HelpFile {
protected:
    void SetUp() override
    {
        HelpFile::SetUp();
        ASSERT_TRUE(search.isOpen());
        for (const QString& page : allPages()) pages[page] = rendered(chm.read(page).value_or(QByteArray()));
    }
    QStringList pagesFound(const QString& word, bool titlesOnly = false) const
    {
        QStringList found;
        for (const SearchHit& hit : search.find(word, titlesOnly)) found << hit.page;
        return found;
    }
    const ViewerSearch search{chm};
    std::map<QString, RenderedPage> pages;
};

TEST_F(HelpSearch, EveryWordAPageShowsFindsThePage)
{
    std::map<QString, QStringList> pagesOf; // a word a student types, and the pages that show it
    for (const auto& [page, shown] : pages)
        for (const auto& [word, typed] : searchedWords(shown.title + u'\n' + shown.text))
            for (const QString& lookup : typed) pagesOf[lookup] << page;
    int pairs = 0;
    QStringList missed;
    for (const auto& [word, showing] : pagesOf) {
        const QStringList found = pagesFound(word);
        for (const QString& page : showing) {
            ++pairs;
            if (!found.contains(page)) missed << word + " (" + page + ")";
        }
    }
    EXPECT_GT(pairs, 5000);
    EXPECT_TRUE(missed.isEmpty()) << missed.size() << " of " << pairs << " word-page pairs missed, such as "
                                  << missed.mid(0, 20).join(", ").toStdString();
    const struct {
        const char* word;
        int module;
    } typed[] = {{"Ohm", 53}, {"Ohm's", 53}, {"Coulomb", 49}, {"coulomb's", 49}, {"can", 1}, {"can't", 1}};
    for (const auto& [word, module] : typed) EXPECT_TRUE(pagesFound(word).contains(pageOf(module))) << word;
    const QStringList slope = pagesFound("slope");
    for (const char* page : {"index.html", "mod26.html", "mod29.html", "mod30.html", "mod31.html"})
        EXPECT_TRUE(slope.contains(page)) << "slope: " << page;
}

TEST_F(HelpSearch, NoWordListsAPageThatDoesNotShowIt)
{
    const QStringList words = search.words();
    ASSERT_GT(words.size(), 1000);
    int listed = 0;
    QStringList wrong;
    for (const QString& word : words) {
        for (const QString& page : pagesFound(word)) {
            ++listed;
            const RenderedPage& shown = pages[page];
            if (!showsWord(shown.title + u'\n' + shown.text, word)) wrong << word + " (" + page + ")";
        }
        for (const QString& page : pagesFound(word, true))
            if (!showsWord(pages[page].title, word)) wrong << word + " (title of " + page + ")";
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << listed << " pages listed for words they do not show, such as "
                                 << wrong.mid(0, 20).join(", ").toStdString();
    // A character reference's name is no word of the pages that write the character, though a
    // page may show one as a word of its own (a box captioned "(deg)").
    for (const char* reference : {"quot", "gt", "minus", "middot", "sup2", "deg", "radic"})
        for (const QString& page : pagesFound(reference))
            EXPECT_TRUE(showsWord(pages[page].title + u'\n' + pages[page].text, reference)) << reference << " (" << page.toStdString() << ")";
    EXPECT_FALSE(pagesFound("deg").contains(pageOf(35))) << "the page of the angles writes 180&deg; only";
}

TEST_F(HelpSearch, ResultsShowEachPageTitleAsThePageWritesIt)
{
    for (const auto& [page, shown] : pages) {
        SCOPED_TRACE(page.toStdString());
        const QByteArray html = chm.read(page).value_or(QByteArray());
        static const QRegularExpression heading(QStringLiteral("<h1>(.*)</h1>"));
        EXPECT_EQ(shown.title.toStdString(),
                  QTextDocumentFragment::fromHtml(heading.match(QString::fromLatin1(html)).captured(1)).toPlainText().toStdString());
        const auto words = searchedWords(shown.title);
        ASSERT_FALSE(words.empty());
        QStringList titles;
        for (const SearchHit& hit : search.find(words.begin()->first))
            if (hit.page == page) titles << hit.title;
        EXPECT_EQ(titles.join(" | ").toStdString(), shown.title.toStdString());
    }
    EXPECT_TRUE(pages[pageOf(10)].title.contains("LCM & GCF")) << pages[pageOf(10)].title.toStdString();
}

// The second reader's own index of a page: the words a search of it finds there.
TEST(SecondReaderReading, SplitsWordsAsItsIndexDoes)
{
    const QStringList words = secondReaderWords("<p title=\"a 'b\">\"Overflow\" &quot;Mismatch&quot; x&sup2; Ohm's "
                                                "x&#178; <b>Coulomb</b>&amp;Co 1&nbsp;day</p>");
    for (const char* word : {"'", "overflow", "\"mismatch\"", "x\u00b2", "ohm", "s", "x&", "#", "178", "coulomb", "&co", "1", "day"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word << " in " << words.join(' ').toStdString();
    for (const char* word : {"mismatch", "b", "title", "x", "co"}) EXPECT_FALSE(words.contains(QLatin1String(word))) << word;
    EXPECT_EQ(secondReaderTerms("Ohm's"), (QStringList{"ohm", "'", "s"}));
}

// Every word of three or more letters a page shows is found on that page by the second reader,
// which reads the page's markup itself rather than the file's index.
TEST_F(HelpSearch, TheSecondReaderFindsEveryWordOfEveryPage)
{
    int pairs = 0;
    QStringList missed;
    for (const auto& [page, shown] : pages) {
        const QByteArray html = chm.read(page).value_or(QByteArray());
        const QStringList read = secondReaderWords(html);
        const QSet<QString> own(read.cbegin(), read.cend());
        for (const auto& [word, typed] : searchedWords(shown.title + u'\n' + shown.text))
            for (const QString& lookup : typed) {
                ++pairs;
                const QStringList terms = secondReaderTerms(lookup);
                if (!std::all_of(terms.cbegin(), terms.cend(), [&](const QString& t) { return own.contains(t); }))
                    missed << lookup + " (" + page + ")";
            }
    }
    EXPECT_GT(pairs, 5000);
    EXPECT_TRUE(missed.isEmpty()) << missed.size() << " of " << pairs << " word-page pairs missed, such as "
                                  << missed.mid(0, 30).join(", ").toStdString();
}

// A quotation mark written as a reference joins the words beside it in the second reader's index.
TEST_F(HelpSearch, NoPageWritesAQuotationMarkAsAReference)
{
    for (const QString& page : allPages())
        EXPECT_FALSE(chm.read(page).value_or(QByteArray()).contains("&quot;")) << page.toStdString();
}

} // namespace
} // namespace helpfile
