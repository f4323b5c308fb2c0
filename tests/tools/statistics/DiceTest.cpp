// The dice simulation (module 45): the table of predictions, the automatic roll's intervals,
// rolls from a scripted and a seeded generator, the error of an empty tally, the timer driven
// tick by tick, Reset and the stored batch size.
#include "StatTestSupport.h"

#include "kit/Checks.h"
#include "kit/Paper.h"
#include "platform/Chart.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "tools/statistics/DiceCalc.h"
#include "tools/statistics/frmDice.h"

#include <QChart>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using stattest::faceDraw;
using stattest::ScriptedRandom;

TEST(DiceCalc, IntervalsByBatchSize)
{
    const std::pair<int, int> bands[] = {{0, 500},     {1, 500},     {99, 500},    {100, 1000},  {999, 1000},
                                         {1000, 3000}, {4999, 3000}, {5000, 5000}, {9999, 5000}, {10000, 15000},
                                         {2147483647, 15000}};
    for (auto [rolls, interval] : bands) EXPECT_EQ(stats::rollInterval(rolls, 1234), interval) << rolls;
    EXPECT_EQ(stats::rollInterval(-1, 1234), 1234);
}

TEST(DiceCalc, PredictionsAndPercentages)
{
    EXPECT_EQ(stats::predictedText(12, 7), "2");
    EXPECT_EQ(stats::predictedText(12, 2), "0");
    EXPECT_EQ(stats::predictedText(1000, 7), "167");
    EXPECT_EQ(stats::actualPercentText(3, 12), "25 %");
    EXPECT_EQ(stats::actualPercentText(1, 3), "33.33 %");
    EXPECT_EQ(stats::actualPercentText(0, 5), "0 %");
    EXPECT_EQ(kit::errorOf([] { stats::actualPercentText(0, 0); }), rt::ErrOverflow);
    // Halves decided on the fractions themselves: 7 of 20000 is 0.035 %, 5000 rolls of 0.1667 are
    // 833.5 sevens.
    EXPECT_EQ(stats::actualPercentText(7, 20000), "0.04 %");
    EXPECT_EQ(stats::predictedText(5000, 7), "834");
    QStringList shown;
    for (int s = 2; s <= 12; ++s) shown << stats::predictedPercentText(s);
    EXPECT_EQ(shown, (QStringList{"2.78 %", "5.56 %", "8.33 %", "11.11 %", "13.89 %", "16.67 %", "13.89 %", "11.11 %",
                                  "8.33 %", "5.56 %", "2.78 %"}));
}

TEST(DiceCalc, RollsCountTotals)
{
    ScriptedRandom random({faceDraw(3), faceDraw(4), faceDraw(6), faceDraw(6), 0.0, 0.9999999});
    stats::DiceTally tally;
    stats::LastRoll last;
    stats::rollBatch(tally, 3, last);
    EXPECT_EQ(tally.count[7], 2);
    EXPECT_EQ(tally.count[12], 1);
    EXPECT_EQ(tally.total(), 3);
    EXPECT_EQ(last.die1, 1);
    EXPECT_EQ(last.die2, 6);
    stats::rollBatch(tally, 0, last);
    stats::rollBatch(tally, -5, last);
    EXPECT_EQ(tally.total(), 3);
}

// A batch rolled a part at a time counts what one loop over the whole batch counts, with the
// same dice, whatever the parts.
TEST(DiceCalc, BatchInPartsCountsAsOneLoop)
{
    const struct {
        int32_t rolls, part;
    } cases[] = {{250001, 100000}, {7, 3}, {7, 7}, {7, 100}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rolls << " in parts of " << c.part);
        stats::DiceTally whole, parts;
        stats::LastRoll last;
        {
            rt::SeededRandom seeded(45);
            rt::RandomSource* previous = rt::setRandom(&seeded);
            stats::rollBatch(whole, c.rolls, last);
            rt::setRandom(previous);
        }
        rt::SeededRandom seeded(45);
        rt::RandomSource* previous = rt::setRandom(&seeded);
        stats::DiceBatch batch(c.rolls);
        int steps = 0;
        while (!batch.done()) {
            batch.rollPart(parts, c.part);
            EXPECT_EQ(batch.rolled(), std::min(c.rolls, ++steps * c.part));
        }
        rt::setRandom(previous);
        EXPECT_EQ(steps, (c.rolls + c.part - 1) / c.part);
        EXPECT_EQ(parts.count, whole.count);
        EXPECT_EQ(batch.last().die1, last.die1);
        EXPECT_EQ(batch.last().die2, last.die2);
    }
    stats::DiceTally tally;
    for (int32_t none : {0, -5}) {
        stats::DiceBatch batch(none);
        EXPECT_TRUE(batch.done());
        batch.rollPart(tally);
        EXPECT_EQ(tally.total(), 0);
    }
}

class DiceWindow : public stattest::ToolTest {
protected:
    DiceWindow() : ToolTest(45) {}
    frmDice* dice() { return static_cast<frmDice*>(w); }
    void rolls(const QString& n) { kit::find<QLineEdit>(w, "txtRolls")->setText(n); }
    // Rolls n times with dice that fall as the seed makes them, then gives the dice back.
    void rollSeeded(uint32_t seed, const QString& n)
    {
        rt::SeededRandom seeded(seed);
        rt::RandomSource* previous = rt::setRandom(&seeded);
        rolls(n);
        kit::click(w, "cmdD1");
        rt::setRandom(previous);
    }
    QStringList row(const char* name)
    {
        QStringList out;
        for (int s = 2; s <= 12; ++s) out << kit::text(w, QString::fromLatin1(name) + QStringLiteral("_%1").arg(s));
        return out;
    }
    void expectFaces(int first, int second)
    {
        for (int f = 1; f <= 6; ++f) {
            EXPECT_EQ(kit::visible(w, QStringLiteral("imgD1_%1").arg(f)), f == first) << f;
            EXPECT_EQ(kit::visible(w, QStringLiteral("imgD2_%1").arg(f)), f == second) << f;
        }
    }
    ScriptedRandom random;
};

TEST_F(DiceWindow, OneRoll)
{
    EXPECT_EQ(w->windowTitle(), "   Dice");
    EXPECT_EQ(w->tag(), "Mod 45   (0010 1101)   Simulate rolling of 2 dice");
    EXPECT_EQ(kit::text(w, "txtRolls"), "1");
    expectFaces(0, 0);
    random.values = {faceDraw(3), faceDraw(4)};
    kit::click(w, "cmdD1");
    expectFaces(3, 4);
    EXPECT_EQ(kit::text(w, "lblTotVal"), "7");
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = 1");
    EXPECT_EQ(row("lblAct"), (QStringList{"0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(row("lblAP"), (QStringList{"0 %", "0 %", "0 %", "0 %", "0 %", "100 %", "0 %", "0 %", "0 %", "0 %", "0 %"}));
    EXPECT_EQ(row("lblPred"), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(row("lblPP"), (QStringList{"2.78 %", "5.56 %", "8.33 %", "11.11 %", "13.89 %", "16.67 %", "13.89 %",
                                         "11.11 %", "8.33 %", "5.56 %", "2.78 %"}));
    const QList<QPointF> actual = dice()->chart()->points(0);
    ASSERT_EQ(actual.size(), 11);
    EXPECT_EQ(actual[5], QPointF(7, 1));
    EXPECT_EQ(actual[0], QPointF(2, 0));
    EXPECT_DOUBLE_EQ(dice()->chart()->points(1)[5].y(), 0.1667);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(DiceWindow, TwelveRollsPredictTwoSevens)
{
    rolls("12");
    kit::click(w, "cmdD1");
    EXPECT_EQ(kit::text(w, "lblPred_7"), "2");
    EXPECT_EQ(kit::text(w, "lblPred_2"), "0");
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = 12");
}

TEST_F(DiceWindow, SeededGeneratorSpreadsTheTotals)
{
    rollSeeded(20261212, "36000");
    long long sum = 0;
    for (int s = 2; s <= 12; ++s) sum += kit::text(w, QStringLiteral("lblAct_%1").arg(s)).toLongLong();
    EXPECT_EQ(sum, 36000);
    // 6000 sevens expected, 1000 twos and twelves; a fair pair of dice stays well inside these.
    EXPECT_NEAR(kit::text(w, "lblAct_7").toInt(), 6000, 400);
    EXPECT_NEAR(kit::text(w, "lblAct_2").toInt(), 1000, 150);
    EXPECT_NEAR(kit::text(w, "lblAct_12").toInt(), 1000, 150);
}

// On paper the chart reads as on screen, its legend's texts and colour keys included.
TEST_F(DiceWindow, PrintsAsOnScreenOnEveryPaper)
{
    rollSeeded(45, "30");
    QTemporaryDir dir;
    dialogs().pdfFile = dir.filePath(QStringLiteral("dice.pdf"));
    paper::onEverySheet(dialogs(), [&] {
        kit::click(w, "cmdPrint");
        ASSERT_FALSE(dialogs().printedImages.empty());
        paper::expectWindowPrinted(dialogs().pdfFile, dialogs().printedImages.back());
    });
}

TEST_F(DiceWindow, BatchOfNoRolls)
{
    rolls("0");
    kit::click(w, "cmdD1");
    kit::expectMessage(dialogs(), "Overflow", rt::appTitle());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    kit::expectNothingBroken(w, "empty tally");

    random.values = {faceDraw(1), faceDraw(1)};
    rolls("1");
    kit::click(w, "cmdD1");
    rolls("0");
    dialogs().clear();
    kit::click(w, "cmdD1");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblTotVal"), "0");
    EXPECT_EQ(kit::text(w, "lblAct_2"), "1");
    expectFaces(1, 1);
}

TEST_F(DiceWindow, AutoIntervalsAndTicks)
{
    QTimer* timer = dice()->timer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    const std::pair<const char*, int> bands[] = {{"", 500}, {"99", 500}, {"100", 1000}, {"999", 1000}, {"1000", 3000},
                                                 {"4999", 3000}, {"5000", 5000}, {"9999", 5000}, {"10000", 15000}};
    for (auto [text, interval] : bands) {
        rolls(text);
        kit::click(w, "cmdTimer");
        EXPECT_TRUE(timer->isActive()) << text;
        EXPECT_EQ(timer->interval(), interval) << text;
    }
    rolls("-4");
    kit::click(w, "cmdTimer");
    EXPECT_EQ(timer->interval(), 15000);

    rolls("2");
    dice()->tmrRoll_Timer();
    dice()->tmrRoll_Timer();
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = 4");
    // Reset clears the counts and leaves the automatic roll running.
    kit::click(w, "cmdReset");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(row("lblAct"), QStringList(11, "0"));
    EXPECT_EQ(row("lblPP"), QStringList(11, "0"));
    EXPECT_EQ(kit::text(w, "lblTotVal"), "");
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "");
    expectFaces(0, 0);
    dice()->tmrRoll_Timer();
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = 2");
    // Enter in the box presses Stop.
    kit::type(w, "txtRolls", "{ENTER}");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(DiceWindow, AnErrorStopsTheAutomaticRoll)
{
    kit::click(w, "cmdTimer");
    ASSERT_TRUE(dice()->timer()->isActive());
    rolls("99999999999");
    dice()->tmrRoll_Timer();
    EXPECT_FALSE(dice()->timer()->isActive());
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Overflow"});
    // Auto with a batch that does not convert leaves a stopped timer stopped.
    kit::click(w, "cmdTimer");
    EXPECT_FALSE(dice()->timer()->isActive());
    EXPECT_EQ(dialogs().messageTexts().size(), 2);
}

TEST_F(DiceWindow, KeysAndStoredBatchSize)
{
    kit::retype(w, "txtRolls", "1.2-a+");
    EXPECT_EQ(kit::text(w, "txtRolls"), "12");
    EXPECT_EQ(focused(), "cmdD1");
    kit::find<QLineEdit>(w, "txtRolls")->clear();
    app->exit();
    EXPECT_EQ(rt::GetSetting("Dice", "NumRolls", ""), "1000");
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(45);
    EXPECT_EQ(kit::text(w, "txtRolls"), "1000");
    app->exit();
    rt::SaveSetting("Dice", "NumRolls", "many");
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(45);
    EXPECT_EQ(kit::text(w, "txtRolls"), "1");
}

} // namespace

namespace {

// Dice that fall as a seed makes them, counting the draws.
struct CountedDice : rt::RandomSource {
    explicit CountedDice(uint32_t seed) : seeded(seed), previous(rt::setRandom(this)) {}
    ~CountedDice() override { rt::setRandom(previous); }
    double next() override
    {
        ++draws;
        return seeded.next();
    }
    rt::SeededRandom seeded;
    rt::RandomSource* previous;
    long long draws = 0;
};

// What one loop of `rolls` rolls with the seed counts, in the order of the labels lblAct_2..12.
QStringList countsOfOneLoop(uint32_t seed, int32_t rolls)
{
    rt::SeededRandom seeded(seed);
    rt::RandomSource* previous = rt::setRandom(&seeded);
    stats::DiceTally tally;
    stats::LastRoll last;
    stats::rollBatch(tally, rolls, last);
    rt::setRandom(previous);
    QStringList counts;
    for (int s = 2; s <= 12; ++s) counts << QString::number(tally.count[s]);
    return counts;
}

// A batch of several parts leaves the window answering between them: its progress shows, keys
// typed meanwhile arrive, and the counts are those of one loop over the whole batch.
TEST_F(DiceWindow, ALongBatchLeavesTheWindowAnswering)
{
    constexpr int32_t kRolls = 3 * stats::DiceBatch::kPart + 5;
    CountedDice counted(2026);
    rolls(QString::number(kRolls));
    dice()->cmdD1_Click();
    ASSERT_TRUE(dice()->rolling());
    EXPECT_FALSE(kit::enabled(w, "cmdD1"));
    QStringList progress{kit::text(w, "lblTotNumRoll")};
    bool typed = false;
    while (dice()->rolling()) {
        QApplication::processEvents();
        if (dice()->rolling() && !progress.contains(kit::text(w, "lblTotNumRoll")))
            progress << kit::text(w, "lblTotNumRoll");
        // Typed while the batch rolls, the key reaches the box at once.
        if (!typed && dice()->rolling()) {
            kit::retype(w, "txtRolls", "7");
            EXPECT_EQ(kit::text(w, "txtRolls"), "7");
            typed = true;
        }
    }
    EXPECT_TRUE(typed);
    // Typing settles the events, so a part may roll unseen: the ones seen come in order.
    const QStringList parts{"Rolling: 100000 of 300005", "Rolling: 200000 of 300005", "Rolling: 300000 of 300005"};
    EXPECT_GE(progress.size(), 2);
    for (qsizetype i = 0; i < progress.size(); ++i) {
        EXPECT_TRUE(parts.contains(progress[i])) << progress[i].toStdString();
        if (i > 0) {
            EXPECT_GT(parts.indexOf(progress[i]), parts.indexOf(progress[i - 1]));
        }
    }
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = 300005");
    EXPECT_EQ(row("lblAct"), countsOfOneLoop(2026, kRolls));
    EXPECT_EQ(counted.draws, 2LL * kRolls);
    EXPECT_TRUE(kit::enabled(w, "cmdD1"));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogs().messages.empty());
}

// Stop ends a batch where it stands, with the counts it made; Auto's ticks wait for the batch.
TEST_F(DiceWindow, StopEndsALongBatch)
{
    CountedDice counted(7);
    rolls("2000000000");
    kit::click(w, "cmdTimer");
    dice()->tmrRoll_Timer();
    ASSERT_TRUE(dice()->rolling());
    QApplication::processEvents();
    // A tick that comes while the batch rolls starts no second batch.
    const long long before = counted.draws;
    dice()->tmrRoll_Timer();
    EXPECT_EQ(counted.draws, before);
    kit::click(w, "cmdStop");
    EXPECT_FALSE(dice()->rolling());
    EXPECT_FALSE(dice()->timer()->isActive());
    const int32_t rolled = int32_t(counted.draws / 2);
    EXPECT_GE(rolled, stats::DiceBatch::kPart);
    EXPECT_LT(rolled, 2000000000);
    EXPECT_EQ(kit::text(w, "lblTotNumRoll"), "Total rolls = " + QString::number(rolled));
    EXPECT_EQ(row("lblAct"), countsOfOneLoop(7, rolled));
    kit::settle();
    EXPECT_EQ(counted.draws, 2LL * rolled);
    EXPECT_TRUE(kit::enabled(w, "cmdD1"));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// A window closed while its batch rolls leaves nothing rolling behind it.
TEST_F(DiceWindow, ClosingDuringABatchEndsIt)
{
    CountedDice counted(3);
    rolls("2000000000");
    kit::click(w, "cmdD1");
    ASSERT_TRUE(dice()->rolling());
    QPointer<QWidget> window = w;
    w->frame()->close();
    kit::settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    const long long drawn = counted.draws;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(counted.draws, drawn);
    w = nullptr;
}

// The highest count stands below the chart's top edge, its marker whole inside the plot.
TEST_F(DiceWindow, TheHighestCountHasRoomAbove)
{
    for (const char* n : {"1", "12", "36000"}) {
        SCOPED_TRACE(n);
        kit::click(w, "cmdReset");
        rollSeeded(12, n);
        rt::ChartControl* chart = dice()->chart();
        QApplication::processEvents();
        chart->grab();
        QLineSeries* actual = qobject_cast<QLineSeries*>(chart->chart()->series().value(0));
        ASSERT_TRUE(actual);
        double highest = 0;
        for (QLineSeries* s : {actual, qobject_cast<QLineSeries*>(chart->chart()->series().value(1))})
            for (const QPointF& p : s->points()) highest = std::max(highest, p.y());
        const QPointF top = chart->chart()->mapToPosition(QPointF(7, highest), actual);
        EXPECT_GE(top.y() - chart->chart()->plotArea().top(), actual->markerSize()) << "highest " << highest;
        EXPECT_GT(chart->axisMax(rt::ChartControl::Axis::Y), highest);
    }
}

} // namespace
