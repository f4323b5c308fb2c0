// The words the build's search index takes from a page, on small pages of its own.
#include "CharacterReferences.h"
#include "PageWords.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

std::string joined(const std::vector<fulltext::WordAt>& words)
{
    std::string out;
    for (const fulltext::WordAt& w : words) out += (out.empty() ? "" : " ") + w.word + "@" + std::to_string(w.position);
    return out;
}

TEST(CharacterReferences, DecodeNumbersAndHtmlNamesAndStopAtUnknownNames)
{
    EXPECT_EQ(references::decode("4 &times; x&sup2; &minus; 1&#8722;&#x221A;").toStdString(), "4 \u00D7 x\u00B2 \u2212 1\u2212\u221A");
    EXPECT_EQ(references::decode("&quot;Heat &amp; Calorimetry&quot; &apos;").toStdString(), "\"Heat & Calorimetry\" '");
    EXPECT_EQ(references::decode("LCM & GCF, &c, &#;").toStdString(), "LCM & GCF, &c, &#;");
    EXPECT_EQ(references::decode("&#0;&#x110000;").toStdString(), "\uFFFD\uFFFD");
    EXPECT_THROW(references::decode("&bogus;"), std::runtime_error);
}

TEST(PageWords, ReadThePageAsItsReaderSeesIt)
{
    const pagewords::ShownPage page = pagewords::shownPage(
        "<html>\n<head>\n<title>Ohm's Law &amp; Power</title><style>p { color: red }</style>\n</head>\n<body>\n"
        "<!-- a note --><h1>Ohm's Law</h1><p>V = I&middot;R; <b>Ohm</b>'s law, log<sub>2</sub>n and x<sup>2</sup>.</p>"
        "<p title=\"a > b\">a < b</p><script>var hidden;</script><p>end</p></body></html>");
    EXPECT_EQ(page.title.toStdString(), "Ohm's Law & Power");
    EXPECT_EQ(page.text.simplified().toStdString(), "Ohm's Law V = I\u00B7R; Ohm's law, log 2 n and x 2 . a < b end");
}

TEST(PageWords, StoreEachWordInLowerCaseAndAWordWithAnApostropheAlsoUnderItsFirstPart)
{
    EXPECT_EQ(joined(pagewords::searchWords("Ohm's law: V = I\u00B7R, can\u2019t, 'quoted' 12.5 CO2", 3)),
              "ohm's@3 ohm@3 law@4 v@5 i@6 r@7 can't@8 can@8 quoted@9 12@10 5@11 co2@12");
    EXPECT_EQ(joined(pagewords::searchWords("\u00C9T\u00C9 \u03A3xy \u00B2 \u00BD")), "\xE9t\xE9@0 xy@1");
    EXPECT_EQ(joined(pagewords::searchWords("")), "");
}

TEST(PageWords, NumberTheTitlesWordsFirst)
{
    const fulltext::PageWords words = pagewords::pageWords(7, "<title>Slope</title><body><h1>Slope</h1>of a line</body>");
    EXPECT_EQ(words.topic, 7u);
    EXPECT_EQ(joined(words.title), "slope@0");
    EXPECT_EQ(joined(words.text), "slope@1 of@2 a@3 line@4");
}

} // namespace
