// Sentences of the tool pages held to their windows: the divisions, dates and pastes a page writes
// out are worked in the window, in each language where the page says they hold everywhere, and a
// message's explanation says what the window shows with it.
#include "HelpFile.h"
#include "kit/Kit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace helpfile {
namespace {

// A number as the page writes it ("−17", with the minus sign) as a box takes it ("-17").
QString typed(QString number) { return number.replace(QChar(0x2212), u'-'); }

class PageSentences : public HelpFile {
protected:
    QString text(int module) const { return chm.text(pageOf(module)).simplified(); }
};

// Regular Math writes out a remainder division for each sign of the two numbers, and each is the
// quotient and remainder the window shows.
TEST_F(PageSentences, RemainderDivisionsForEverySignAreTheWindows)
{
    static const QRegularExpression division(
        QStringLiteral("([-\u2212]?\\d+) \u00F7 ([-\u2212]?\\d+) = ([-\u2212]?\\d+) R (\\d+)"));
    kit::App app;
    ModuleWindow* w = app.open(22);
    ASSERT_TRUE(w);
    kit::click(w, "optDiv_1");
    std::set<std::pair<bool, bool>> signs;
    for (const QRegularExpressionMatch& m : division.globalMatch(text(22))) {
        const QString a = typed(m.captured(1)), b = typed(m.captured(2));
        SCOPED_TRACE(m.captured(0).toStdString());
        signs.insert({a.startsWith(u'-'), b.startsWith(u'-')});
        kit::retype(w, "txtN_0", a);
        kit::retype(w, "txtN_1", b);
        kit::click(w, "cmdOper_3");
        EXPECT_EQ(kit::text(w, "lblAns").simplified().toStdString(), (typed(m.captured(3)) + QStringLiteral(" R ") + m.captured(4)).toStdString());
    }
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_EQ(signs.size(), 4u) << "the page does not divide with each sign of Number 1 and Number 2";
}

// "03/04/2025 is March 4", "1404-10-03 is October 3, 1404", "24/12/2025 is refused": each date the
// Date Difference page says is read, or refused, is so when typed through a heading, in each
// language the tests cover and in Persian, which the page names.
TEST_F(PageSentences, DatesThePageReadsOrRefusesAreSoInEveryLanguage)
{
    static const QRegularExpression claim(QStringLiteral(
        "(\\d[\\d./-]*\\d) is (?:(refused)|(January|February|March|April|May|June|July|August|September|October|November|"
        "December) (\\d{1,2})(?:, (\\d{3,4}))?)"));
    const QString page = text(18);
    std::vector<QRegularExpressionMatch> claims;
    for (const QRegularExpressionMatch& m : claim.globalMatch(page)) claims.push_back(m);
    ASSERT_FALSE(claims.empty());
    std::vector<const char*> locales(std::begin(kit::kLocales), std::end(kit::kLocales));
    locales.push_back("fa_IR");
    for (const char* locale : locales) {
        auto app = kit::appIn(locale);
        ModuleWindow* w = app->open(18);
        ASSERT_TRUE(w);
        auto* calendar = kit::find<QCalendarWidget>(w, "calDate1");
        for (const QRegularExpressionMatch& m : claims) {
            SCOPED_TRACE(std::string(locale) + ": " + m.captured(0).toStdString());
            const QDate before = calendar->selectedDate();
            app->dialogs().clear();
            app->dialogs().inputAnswers.push_back(m.captured(1));
            kit::click(w, "lblD1");
            const QDate shown = calendar->selectedDate();
            const std::string messages = app->dialogs().messageTexts().join(QStringLiteral(" | ")).toStdString();
            if (!m.captured(2).isEmpty()) {
                EXPECT_NE(messages, "") << "read as " << shown.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(shown, before);
                continue;
            }
            EXPECT_EQ(messages, "");
            const bool withYear = !m.captured(5).isEmpty();
            const QString said = m.captured(3) + u' ' + m.captured(4) + (withYear ? QStringLiteral(", ") + m.captured(5) : QString());
            const QString read = QLocale::c().toString(shown, withYear ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("MMMM d"));
            EXPECT_EQ(read.toStdString(), said.toStdString());
        }
    }
}

// The quadratic window's "Numbers are too large to factor" comes with the roots shown when only the
// factors are too large, and with no D and no roots when b², 4ac, D or a root is beyond a double;
// the page's explanation of the message says both.
TEST_F(PageSentences, TooLargeToFactorSaysWhetherTheRootsAreShown)
{
    QString explained;
    for (const QuotedMessage& m : quotedMessageItems(chm.read(pageOf(8)).value_or(QByteArray())))
        if (m.leading && m.quote == QLatin1String("Numbers are too large to factor")) explained = m.item;
    ASSERT_FALSE(explained.isEmpty());
    struct Case {
        const char* a;
        const char* b;
        const char* c; // typed without its sign
        bool minusC;
        bool rootsShown;
    };
    const Case cases[] = {
        {"1", "40000", "1", false, true},        // the factors' numbers beyond 16 bits
        {"1", "1E200", "1", false, false},       // b²
        {"1E200", "1", "1E200", false, false},   // 4ac
        {"1", "1.3E154", "1E307", true, false},  // D = b² - 4ac
        {"1E-310", "1", "1", false, false},      // a root, about -1E310
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " x^2 + " << c.b << " x " << (c.minusC ? "- " : "+ ") << c.c);
        kit::App app;
        ModuleWindow* w = app.open(8);
        ASSERT_TRUE(w);
        kit::retype(w, "txtcoeffa", QString::fromLatin1(c.a));
        kit::retype(w, "txtcoeffb", QString::fromLatin1(c.b));
        kit::retype(w, "txtconstc", QString::fromLatin1(c.c));
        if (c.minusC) kit::click(w, "imgpm2");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(app.dialogs().messageTexts().join(QStringLiteral(" | ")).toStdString(), "Numbers are too large to factor");
        const bool shown = !kit::text(w, "lblDscr").isEmpty() && !kit::text(w, "lblroot1").isEmpty();
        EXPECT_EQ(shown, c.rootsShown);
        const QString says = shown ? QStringLiteral("the roots are found and shown") : QStringLiteral("no D and no roots are shown");
        EXPECT_TRUE(explained.contains(says)) << "the page does not say \"" << says.toStdString() << "\": " << explained.toStdString();
    }
}

// What the Cryptography page says a paste into INPUT gives, it gives, and it shows a sign left out.
TEST_F(PageSentences, PastesIntoCryptographyInputGiveWhatThePageSays)
{
    static const QRegularExpression claim(QStringLiteral("pasting (\\S+) gives ([^\\s.,;]+)"));
    kit::App app;
    ModuleWindow* w = app.open(39);
    ASSERT_TRUE(w);
    bool dropsASign = false;
    for (const QRegularExpressionMatch& m : claim.globalMatch(text(39))) {
        SCOPED_TRACE(m.captured(0).toStdString());
        kit::retype(w, "txtIn", "");
        kit::paste(w, "txtIn", m.captured(1));
        EXPECT_EQ(kit::text(w, "txtIn").toStdString(), m.captured(2).toStdString());
        dropsASign = dropsASign || m.captured(2).size() < m.captured(1).size();
    }
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_TRUE(dropsASign) << "the page shows no paste that leaves a sign out";
}

} // namespace
} // namespace helpfile
