// The drill (module 64): problems from a seeded generator, judging, statistics, history, chart
// scale, report, and the window's buttons, keys and stored choices.
#include "kit/ChartLabels.h"
#include "kit/Kit.h"
#include "platform/Chart.h"
#include "platform/Settings.h"
#include "tools/conversions/DrillSession.h"
#include "tools/conversions/frmMult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

using namespace conversions;

// The range is checked on both factors, and the two kinds of problem alternate: even steps
// multiply, odd steps divide.
TEST(DrillSession, ProblemsStayInRangeAndVary)
{
    // A fixed seed makes the run repeatable, so the count of different texts below cannot pass one
    // day and fail the next.
    DrillSession session(7);
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const DrillProblem p = session.makeProblem(12, i % 2 == 1);
        ASSERT_GE(p.first, 1);
        ASSERT_LE(p.first, 12);
        ASSERT_GE(p.second, 1);
        ASSERT_LE(p.second, 12);
        EXPECT_EQ(p.product, p.first * p.second);
        // A division asks for the second factor: with 7 and 8 the problem is 56 divided by 7, and
        // the answer is 8. The product is therefore filled in for both kinds.
        EXPECT_EQ(p.expected, p.division ? p.second : p.product);
        seen.insert(p.text);
    }
    // Problems made one after another differ: the generator is not restarted for each one.
    EXPECT_GT(seen.size(), 100);
    // With a largest value of 1 only one multiplication exists, which holds the upper bound to the
    // value passed in, not one above it.
    DrillSession one(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(one.makeProblem(1, false).text, QString("1  %1  1").arg(QChar(0x2022)));
}

TEST(DrillSession, SameSeedSameProblems)
{
    // The two sessions are drawn from in turn, so the texts match only if each session keeps a
    // generator of its own.
    DrillSession a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.makeProblem(10, false).text, b.makeProblem(10, false).text);
}

TEST(DrillSession, JudgingCountsBothFactors)
{
    DrillSession s(1);
    // Filled by hand so that judging is tested apart from the generator. The answer is compared
    // with the expected field, which for a multiplication equals the product.
    DrillProblem p;
    p.first = 7;
    p.second = 8;
    p.product = 56;
    p.expected = 56;
    EXPECT_TRUE(s.judge(p, 56));
    EXPECT_FALSE(s.judge(p, 54));
    EXPECT_EQ(s.right(7), 1);
    EXPECT_EQ(s.right(8), 1);
    EXPECT_EQ(s.wrong(7), 1);
    // The fields go in the order first, second, product, division, text, expected. A square has
    // the same number as both factors, so one right answer adds 2 to that number.
    DrillProblem square{6, 6, 36, false, {}, 36};
    s.judge(square, 36);
    EXPECT_EQ(s.right(6), 2);
    // The largest count is now the 2 right answers of number 6; numbers 7 and 8 have one right and
    // one wrong each.
    EXPECT_EQ(s.largestCount(), 2);
    EXPECT_EQ(historyLine(p, 56, true), "7  *  8  =  56");
    EXPECT_EQ(historyLine(p, 54, false), "7  *  8  <>  54");
    // The history writes a division as product, first factor, answer, so 7, 8, 56 reads 56 / 7 =
    // 8.
    DrillProblem division{7, 8, 56, true, {}, 8};
    EXPECT_EQ(historyLine(division, 8, true), "56  /  7  =  8");
    s.reset();
    EXPECT_EQ(s.largestCount(), 0);
}

// The percentage is right answers over all answers for a number, with one decimal only where it is
// needed.
TEST(DrillSession, Percents)
{
    DrillSession s(1);
    DrillProblem p{2, 3, 6, false, {}, 6};
    // A number with no answers has no percentage, so the text is empty and nothing is divided by
    // zero.
    EXPECT_EQ(s.percentText(2), "");
    s.judge(p, 6);
    EXPECT_EQ(s.percentText(2), "100");
    s.judge(p, 6);
    s.judge(p, 5);
    // Two right out of three is 66.66..., rounded to 66.7.
    EXPECT_EQ(s.percentText(2), "66.7");
    DrillProblem q{4, 5, 20, false, {}, 20};
    s.judge(q, 1);
    EXPECT_EQ(s.percentText(4), "0");
}

TEST(DrillSession, ReportListsEveryNumber)
{
    DrillSession s(1);
    s.judge({7, 8, 56, false, {}, 56}, 56);
    const QStringList lines = s.reportLines({"7  *  8  =  56"});
    EXPECT_EQ(lines.mid(0, 3), QStringList({"", "   The results of this practice session are as follows;", ""}));
    // Number 1 was never asked, and the report prints 0 % for it, where percentText gives an empty
    // text.
    EXPECT_EQ(lines.mid(3, 5), QStringList({"   Number = 1", "   Number of time correct = 0", "   Number of times incorrect = 0",
                                            "   Percentage correct of total = 0 %", ""}));
    EXPECT_TRUE(lines.contains("   Percentage correct of total = 100 %"));
    // Three heading lines, twelve numbers of five lines each, three lines around the history title
    // and one attempt make 67. The history part therefore starts at index 63.
    EXPECT_EQ(lines.size(), 3 + 12 * 5 + 3 + 1);
    EXPECT_EQ(lines.mid(63), QStringList({"", "   History of attempts", "", "   7  *  8  =  56"}));
}

namespace {

class MultWindow : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    // Also called by tests that need a second window. The new App is built before the assignment
    // destroys the old one, so such a test calls app->exit() first to have the choices stored.
    void open()
    {
        app = std::make_unique<kit::App>();
        w = app->open(64);
        ASSERT_TRUE(w);
        // Seeded before the first problem is asked for, so each test meets the same problems on
        // every run. The cast relies on module 64 being an frmMult.
        static_cast<frmMult*>(w)->seedGenerator(11);
        app->dialogs().clear();
    }
    // The numbers of the problem on show.
    std::pair<int, int> problem()
    {
        // The parts of the problem are two spaces apart, so "7  •  8" splits into the number, the
        // sign and the number, at indexes 0, 1 and 2.
        const QStringList parts = kit::text(w, "lblEqn").split("  ");
        return {parts.value(0).toInt(), parts.value(2).toInt()};
    }
    int expected()
    {
        const auto [a, b] = problem();
        // A division shows the product first, so the answer is the first number shown over the
        // second, with no remainder.
        return kit::find<QAbstractButton>(w, "optType_1")->isChecked() ? a / b : a * b;
    }
    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;
};

TEST_F(MultWindow, OpensIdle)
{
    EXPECT_EQ(w->windowTitle(), "   Multiplication / Division Practice");
    EXPECT_EQ(w->tag(), "Mod 64   (0100 0000)   Multiplication Table Practice");
    EXPECT_EQ(kit::text(w, "cmbSize"), "10");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
    EXPECT_TRUE(kit::enabled(w, "cmdNext"));
    EXPECT_FALSE(kit::enabled(w, "cmdGo"));
    EXPECT_FALSE(kit::visible(w, "imgS"));
    EXPECT_FALSE(kit::visible(w, "imgN"));
    // Before the first answer the count labels are blank; after it, even numbers never asked show
    // 0.
    EXPECT_EQ(kit::text(w, "lblC_0"), "");
    auto* chart = kit::find<rt::ChartControl>(w, "chtOut");
    EXPECT_EQ(chart->axisMax(rt::ChartControl::Axis::Y), 1);  // counts from 0, none yet
    EXPECT_EQ(kit::tooltip(w, "chtOut"), " Green = Correct, Red = Incorrect ");
}

TEST_F(MultWindow, DivisionChosenByAScreenReaderAsksADivision)
{
    // The option is changed without a mouse click, and the next problem must still follow the
    // option that is checked.
    kit::toggleAccessibly(w, "optType_1");
    ASSERT_TRUE(kit::find<QAbstractButton>(w, "optType_1")->isChecked());
    kit::click(w, "cmdNext");
    EXPECT_TRUE(kit::text(w, "lblEqn").contains(QChar(0x00F7))) << kit::text(w, "lblEqn").toStdString();
}

TEST_F(MultWindow, RightAndWrongAnswers)
{
    kit::click(w, "cmdNext");
    // Next and Go take turns: an open problem enables Go alone, and a right answer hands over to
    // Next again.
    EXPECT_FALSE(kit::enabled(w, "cmdNext"));
    EXPECT_TRUE(kit::enabled(w, "cmdGo"));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn"));
    // The numbers are copied now, since the history and the counts are compared with them after
    // the problem is answered.
    const auto [a, b] = problem();
    // Times is written as a bullet, with two spaces either side.
    EXPECT_EQ(kit::text(w, "lblEqn"), QString("%1  %2  %3").arg(a).arg(QChar(0x2022)).arg(b));
    const int answer = a * b;
    // Wrong first: the problem stays, the answer box empties, both numbers count one wrong.
    kit::type(w, "txtIn", QString::number(answer + 1) + "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblCorrect"), "Try Again");
    EXPECT_TRUE(kit::visible(w, "imgN"));
    EXPECT_EQ(kit::text(w, "txtIn"), "");
    EXPECT_TRUE(kit::enabled(w, "cmdGo"));
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->item(0)->text(),
              QString("%1  *  %2  <>  %3").arg(a).arg(b).arg(answer + 1));
    // Right, typed with a leading zero and submitted by "+".
    kit::type(w, "txtIn", "0" + QString::number(answer) + "+");
    EXPECT_EQ(kit::text(w, "lblCorrect"), "Correct !");
    EXPECT_TRUE(kit::visible(w, "imgS"));
    EXPECT_FALSE(kit::visible(w, "imgN"));
    // Attempts are added at the end, so the wrong one stays at row 0, and the selection moves to
    // the newest.
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->item(1)->text(), QString("%1  *  %2  =  %3").arg(a).arg(b).arg(answer));
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->currentRow(), 1);
    EXPECT_TRUE(kit::enabled(w, "cmdNext"));
    EXPECT_FALSE(kit::enabled(w, "cmdGo"));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdNext"));
    // Should the seed give a square, its number counts twice for the right answer and twice for
    // the wrong one, so both labels show 2. The percentage is 50 either way.
    const int rightA = a == b ? 2 : 1;
    // The labels are indexed from 0 and the numbers from 1, so number 7 has lblC_6.
    EXPECT_EQ(kit::text(w, QString("lblC_%1").arg(a - 1)), QString::number(rightA));
    EXPECT_EQ(kit::text(w, QString("lblI_%1").arg(a - 1)), QString::number(rightA));
    EXPECT_EQ(kit::text(w, QString("lblP_%1").arg(a - 1)), "50");
    auto* chart = kit::find<rt::ChartControl>(w, "chtOut");
    // The tallest count sets the top of the axis, and each point has the number itself as its x,
    // one place further along than its index.
    EXPECT_EQ(chart->axisMax(rt::ChartControl::Axis::Y), rightA);
    EXPECT_EQ(chart->points(1).at(a - 1), QPointF(a, rightA));
    // A number never asked shows 0 and 0 and no percent.
    const int never = (a != 1 && b != 1) ? 1 : (a != 2 && b != 2 ? 2 : 3);
    EXPECT_EQ(kit::text(w, QString("lblC_%1").arg(never - 1)), "0");
    EXPECT_EQ(kit::text(w, QString("lblP_%1").arg(never - 1)), "");
}

TEST_F(MultWindow, DivisionAndMaxValue)
{
    kit::click(w, "optType_1");
    // With a largest value of 1 the only division is 1 by 1, so the text needs no reading from the
    // label.
    kit::choose(w, "cmbSize", "1");
    kit::click(w, "cmdNext");
    EXPECT_EQ(kit::text(w, "lblEqn"), QString("1  %1  1").arg(QChar(0x00F7)));
    kit::type(w, "txtIn", "1{ENTER}");
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->item(0)->text(), "1  /  1  =  1");
    // Divisor and answer are both 1, so one right answer counts twice.
    EXPECT_EQ(kit::text(w, "lblC_0"), "2");
    kit::choose(w, "cmbSize", "12");
    for (int i = 0; i < 15; ++i) {
        kit::click(w, "cmdNext");
        const auto [dividend, divisor] = problem();
        // Dividends are made from a product, so the division must come out whole each time.
        ASSERT_EQ(dividend % divisor, 0);
        kit::type(w, "txtIn", QString::number(expected()) + "{ENTER}");
        ASSERT_EQ(kit::text(w, "lblCorrect"), "Correct !");
    }
}

// A division counts for the number divided by and the answer, not for the number divided: a right
// 4 ÷ 2 adds 2 to the Correct of number 2 and nothing to number 4's.
TEST_F(MultWindow, DivisionCountsTheDivisorAndTheAnswer)
{
    kit::click(w, "optType_1");
    kit::choose(w, "cmbSize", "2");
    const QString fourByTwo = QString("4  %1  2").arg(QChar(0x00F7));
    kit::click(w, "cmdNext");
    // With a largest value of 2 the divisions are 1 by 1, 2 by 1, 2 by 2 and 4 by 2. Others are
    // answered properly on the way, because Next stays disabled while a problem is open. The limit
    // ends the loop if the wanted one never comes, and the assertion after it reports that.
    for (int i = 0; i < 100 && kit::text(w, "lblEqn") != fourByTwo; ++i) {
        kit::type(w, "txtIn", QString::number(expected()) + "{ENTER}");
        kit::click(w, "cmdNext");
    }
    ASSERT_EQ(kit::text(w, "lblEqn"), fourByTwo);
    // The problems passed on the way may already have counted for number 2, so only the increase
    // is compared.
    const int before = kit::text(w, "lblC_1").toInt();
    kit::type(w, "txtIn", "2{ENTER}");
    EXPECT_EQ(kit::text(w, "lblC_1").toInt(), before + 2);
    EXPECT_EQ(kit::text(w, "lblC_3"), "0");
    EXPECT_EQ(kit::text(w, "lblI_3"), "0");
}

TEST_F(MultWindow, MessagesAndKeys)
{
    kit::click(w, "cmdNext");
    // Enter on an open problem submits the box, here an empty one.
    kit::type(w, "txtIn", "{ENTER}");
    const kit::Message m = app->dialogs().lastMessage();
    EXPECT_EQ(m.text, "Must provide a value");
    EXPECT_EQ(m.title, "No Value");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    // Only digits can be typed.
    kit::type(w, "txtIn", "4.-a2");
    EXPECT_EQ(kit::text(w, "txtIn"), "42");
    // 40000 passes the digit filter but is too large for an answer. It is neither judged nor
    // recorded, so the history stays empty and no verdict appears.
    kit::retype(w, "txtIn", "40000");
    kit::click(w, "cmdGo");
    kit::expectMessage(app->dialogs(), "Overflow");
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->count(), 0);
    EXPECT_EQ(kit::text(w, "lblCorrect"), "");
    // A practice change clears the problem; there is nothing left to answer.
    kit::click(w, "optType_1");
    EXPECT_EQ(kit::text(w, "lblEqn"), "");
    EXPECT_FALSE(kit::enabled(w, "cmdGo"));
    // Enter with no problem open asks for the next one.
    kit::type(w, "txtIn", "{ENTER}");
    EXPECT_NE(kit::text(w, "lblEqn"), "");
    // Enter thus serves both buttons: it submits while a problem is open and asks for the next one
    // otherwise.
    EXPECT_TRUE(kit::enabled(w, "cmdGo"));
}

TEST_F(MultWindow, EscResetsAndReportPrints)
{
    kit::click(w, "cmdNext");
    kit::type(w, "txtIn", QString::number(expected()) + "{ENTER}");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(app->dialogs().printedReports.size(), 1u);
    // A copy, taken before Esc resets the session.
    const rt::Report report = app->dialogs().printedReports[0];
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 12);
    EXPECT_EQ(report.lines.size(), 3 + 60 + 3 + 1);
    EXPECT_TRUE(report.lines.last().startsWith("   "));
    QTest::keyClick(kit::find(w, "txtIn"), Qt::Key_Escape);
    kit::settle();
    EXPECT_EQ(kit::find<QListWidget>(w, "lstHist")->count(), 0);
    EXPECT_EQ(kit::text(w, "lblEqn"), "");
    // After the reset the labels are blank again, as on opening, and not 0.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(kit::text(w, QString("lblC_%1").arg(k)), "");
    EXPECT_TRUE(kit::enabled(w, "cmdNext"));
    EXPECT_FALSE(kit::enabled(w, "cmdGo"));
    EXPECT_FALSE(kit::visible(w, "imgS"));
    EXPECT_EQ(kit::find<rt::ChartControl>(w, "chtOut")->axisMax(rt::ChartControl::Axis::Y), 1);
}

TEST_F(MultWindow, StoresPracticeAndMaxValue)
{
    kit::click(w, "optType_1");
    kit::choose(w, "cmbSize", "7");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Mult", "EType", ""), "D");
    // The place in the list is stored, counted from 0, so the choice 7 is kept as 6.
    EXPECT_EQ(rt::GetSetting("Mult", "LIndex", ""), "6");
    open();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_1")->isChecked());
    EXPECT_EQ(kit::text(w, "cmbSize"), "7");
    app->exit();
    // Written after the exit, so that the closing window cannot store its own choice over it.
    // Index 40 names no entry, and the window falls back to 10.
    rt::SaveSetting("Mult", "LIndex", "40");
    open();
    EXPECT_EQ(kit::text(w, "cmbSize"), "10");
}

} // namespace

namespace {

// The drill in the user's language: answers typed in its own digits, and the chart's count axis
// as it is drawn, before any answer and once the counts run into two digits.
class MultInLocale : public testing::TestWithParam<const char*> {};

TEST_P(MultInLocale, AnswersInTheLanguagesDigitsAndReadableCounts)
{
    auto app = kit::appIn(GetParam());
    ModuleWindow* w = app->open(64);
    ASSERT_TRUE(w);
    static_cast<frmMult*>(w)->seedGenerator(5);
    auto* chart = kit::find<rt::ChartControl>(w, "chtOut");
    // A default QLocale takes the application's current locale, so it is made after appIn has set
    // up the language under test.
    QLocale native;
    native.setNumberOptions(QLocale::OmitGroupSeparator);

    // Whole counts from 0 upward, each readable where it is drawn.
    auto expectCountTicks = [&](int highest) {
        const kit::DrawnLabels drawn = kit::drawnLabels(chart, rt::ChartControl::Axis::Y);
        EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join("; ").toStdString();
        EXPECT_EQ(drawn.texts, chart->axisLabels(rt::ChartControl::Axis::Y));
        // Stops here on an empty axis, before the first and last labels are read.
        ASSERT_GE(drawn.texts.size(), 2);
        EXPECT_EQ(drawn.texts.first(), "0");
        for (const QString& tick : drawn.texts) {
            bool whole = false;
            // QString::toInt reads by the C locale, so the ticks must be written in the digits 0
            // to 9 in all four languages.
            EXPECT_GE(tick.toInt(&whole), 0) << tick.toStdString();
            EXPECT_TRUE(whole) << tick.toStdString();
        }
        // The last tick must reach the tallest count, or a bar would rise above the labelled part
        // of the axis.
        EXPECT_GE(drawn.texts.last().toInt(), highest);
    };
    expectCountTicks(0);

    kit::choose(w, "cmbSize", "10");
    int highest = 0;
    // The test keeps its own tally of right answers, so the expected height does not come from the
    // window it is checking.
    std::map<int, int> right;
    // 45 answers make 90 counts over ten numbers, so some number has at least 9. The check after
    // the loop makes sure that this seed takes one to 10, where tick labels grow to two digits.
    for (int i = 0; i < 45; ++i) {
        kit::click(w, "cmdNext");
        const QStringList parts = kit::text(w, "lblEqn").split("  ");
        const int a = parts.value(0).toInt(), b = parts.value(2).toInt();
        // A number that cannot be read comes back as 0, so this stops the test when the problem is
        // not written in plain digits.
        ASSERT_GT(a * b, 0) << kit::text(w, "lblEqn").toStdString();
        // "٤٢" or "۴۲" under Arabic and Persian, as the user's keyboard types them.
        kit::type(w, "txtIn", native.toString(a * b) + "{ENTER}");
        ASSERT_EQ(kit::text(w, "lblCorrect"), "Correct !") << native.toString(a * b).toStdString();
        // Both numbers of the problem count it (a square counts twice).
        ++right[a];
        ++right[b];
        highest = std::max({highest, right[a], right[b]});
    }
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_GE(highest, 10);
    expectCountTicks(highest);
}

// Arabic and Persian bring digits of their own; English and German type the same answers in 0 to
// 9.
INSTANTIATE_TEST_SUITE_P(Locales, MultInLocale, testing::Values("en_US", "de_DE", "ar_EG", "fa_IR"));

} // namespace
