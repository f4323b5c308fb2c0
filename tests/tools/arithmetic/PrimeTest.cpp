// Prime factors, factor pairs, LCM and GCF (module 10): the number theory against brute force,
// the lists and the report from tables, then the window's messages and its Print button.
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "tools/arithmetic/PrimeFactors.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Checks the prime and LCM/GCF calculations in three ways: against slow loops that are plainly
// right, against tables of expected lists, and under a time limit. The report builder is then
// given panels filled in by hand, so it is tested apart from the arithmetic. The window tests open
// module 10 through the fixture, type and click as a user would, and read back labels, lists and
// recorded dialogs. Their steps build on each other, since each one starts from the box contents
// the last one left.
QStringList items(QWidget* w, const QString& name)
{
    QStringList texts;
    auto* list = kit::find<QListWidget>(w, name);
    // A null list ends the loop before count() is read, so the result is then an empty list and
    // the comparison in the test fails instead of crashing.
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

TEST(PrimeFactors, AgreesWithBruteForceOnSmallNumbers)
{
    for (int32_t n = 1; n <= 2000; ++n) {
        // For 1 the divisor loop does not run, so this start value alone has to say that 1 is not
        // prime.
        bool prime = n > 1;
        // Every divisor below n is tried, with no stop at the square root, so the reference shares
        // no shortcut with the code it checks.
        for (int32_t i = 2; i < n; ++i)
            if (n % i == 0) prime = false;
        ASSERT_EQ(arith::IsPrime(n), prime) << n;
        // The factors multiply back to n and are each prime.
        const arith::PrimeAnalysis a = arith::analyse(n, true);
        // The product is 64 bits wide, so a list with too many factors shows up as a wrong product
        // rather than wrapping in 32 bits.
        int64_t product = 1;
        // The list opens with "1", which is no prime and would fail the check below, so mid(1)
        // skips it. For 12 the list is 1, 2, 2, 3 and the product 2 * 2 * 3 = 12; for 1 nothing is
        // left and the product stays 1.
        for (const QString& f : a.primeFactors.mid(1)) {
            ASSERT_TRUE(arith::IsPrime(f.toInt())) << n << ": " << f.toStdString();
            product *= f.toInt();
        }
        ASSERT_EQ(product, n);
    }
    for (int32_t a = 1; a <= 60; ++a) {
        for (int32_t b = 1; b <= 60; ++b) {
            // Steps through the multiples of a until b divides one, at the latest a * b. For 4 and
            // 6 it goes 4, 8, 12 and stops.
            int32_t lcm = a;
            while (lcm % b != 0) lcm += a;
            ASSERT_EQ(arith::leastCommonMultiple(a, b), lcm) << a << " " << b;
            // Uses the identity LCM * GCF = a * b: for 4 and 6, 24 / 12 = 2. The largest product
            // here is 3600.
            ASSERT_EQ(arith::greatestCommonFactor(a, b), a * b / lcm) << a << " " << b;
        }
    }
}

TEST(PrimeFactors, ListsAndTooltips)
{
    struct Case {
        int32_t n;
        // The flag single goes to analyse as its second argument. In these rows it changes the
        // pair text of a prime: 2 gives " 1 * 2" with a leading space when single, "1 * 2" when
        // not, while 12 has no such space.
        bool single, prime;
        QStringList factors;
        const char* tip;
        QStringList pairs;
    };
    const Case cases[] = {
        {1, true, false, {"1"}, " 1 ", {"1 * 1"}},
        {2, true, true, {"1", "2"}, " 1 * 2 ", {" 1 * 2"}},
        {2, false, true, {"1", "2"}, " 1 * 2 ", {"1 * 2"}},
        {12, true, false, {"1", "2", "2", "3"}, " 1 * 2 * 2 * 3 ", {"1 * 12", "2 * 6", "3 * 4"}},
        {36, true, false, {"1", "2", "2", "3", "3"}, " 1 * 2 * 2 * 3 * 3 ", {"1 * 36", "2 * 18", "3 * 12", "4 * 9", "6 * 6"}},
        {2147483646, true, false, {"1", "2", "3", "3", "7", "11", "31", "151", "331"},
         " 1 * 2 * 3 * 3 * 7 * 11 * 31 * 151 * 331 ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const arith::PrimeAnalysis a = arith::analyse(c.n, c.single);
        EXPECT_EQ(a.prime, c.prime);
        EXPECT_EQ(a.primeFactors, c.factors);
        EXPECT_EQ(a.primeTip, c.tip);
        // An empty list in the table means the pairs are not compared, as for 2147483646, not that
        // none are expected.
        if (!c.pairs.isEmpty()) {
            EXPECT_EQ(a.pairs, c.pairs);
        }
    }
    // 40000 * 60000 is 2,400,000,000, more than 32 bits signed can hold, though the LCM fits. The
    // division by the GCF must therefore come before the multiplication, or the product be taken
    // wider: 40000 / 20000 * 60000 = 120000.
    EXPECT_EQ(arith::leastCommonMultiple(40000, 60000), 120000);
    EXPECT_EQ(arith::greatestCommonFactor(40000, 60000), 20000);
    EXPECT_EQ(arith::grouped(1000000), "1,000,000");
    // Both numbers are prime, so their LCM is the full product 4295229443, which does not fit in
    // 32 bits and must be raised as an overflow, not wrapped.
    EXPECT_EQ(kit::errorOf([] { arith::leastCommonMultiple(65537, 65539); }), rt::ErrOverflow);
}

TEST(PrimeFactors, TheLargestPrimeIsQuick)
{
    // One timer runs over all three analyses, so the 500 ms at the end is their shared allowance.
    QElapsedTimer timer;
    timer.start();
    const arith::PrimeAnalysis a = arith::analyse(2147483647, false);
    EXPECT_TRUE(a.prime);
    EXPECT_EQ(a.pairs, QStringList{"1 * 2147483647"});
    const arith::PrimeAnalysis b = arith::analyse(2147483629, true);  // also prime
    EXPECT_TRUE(b.prime);
    // The product of the two primes nearest 46341 on either side: the factor search is widest.
    const arith::PrimeAnalysis c = arith::analyse(46337 * 46327, true);
    // The product is 2146654199, still within int. Its smallest prime factor is 46327, so a search
    // from below finds nothing until it is almost at the square root.
    EXPECT_EQ(c.primeFactors, (QStringList{"1", "46327", "46337"}));
    EXPECT_LT(timer.elapsed(), 500);
}

TEST(PrimeFactors, Report)
{
    const arith::PrimePanel first{"12", {"1", "2", "2", "3"}, {"1 * 12", "2 * 6", "3 * 4"}};
    // The lists need not belong to the number: the report prints what the panel holds and
    // calculates nothing from it.
    const arith::PrimePanel second{"1000000", {"1", "2"}, {"1 * 2"}};
    // With no second panel the report ends after the first one, and the two zeros for LCM and GCF
    // appear nowhere.
    const QStringList single = arith::primeReport(first, nullptr, 0, 0);
    // The factor line stands at index 5, after two blank lines, the title, a blank line and the
    // heading. The window test reads the printed report at that index.
    EXPECT_EQ(single, (QStringList{"", "", "Prime Factors, Factor Pairs, Least Common Multiple & Greatest Common Factor",
                                   "", "Prime factors of:  12", "1, 2, 2, 3", "", "Factor Pairs of:  12", "1 * 12",
                                   "2 * 6", "3 * 4"}));
    const QStringList both = arith::primeReport(first, &second, 1000000, 10);
    // Only what follows the first panel is compared, which shows that the title is not repeated.
    // The number is grouped as 1,000,000 in the headings, but the LCM line prints plain 1000000.
    EXPECT_EQ(both.mid(single.size()),
              (QStringList{"", "", "Prime factors of:  1,000,000", "1, 2", "", "Factor Pairs of:  1,000,000", "1 * 2", "",
                           "", "The Least Common Multiple (LCM) = 1000000", "", "The Greatest Common Factor (GCF) = 10"}));
}

class PrimeWindow : public kit::ToolTest {
protected:
    PrimeWindow() : ToolTest(10) {}
};

TEST_F(PrimeWindow, OneNumber)
{
    EXPECT_EQ(w->tag(), "Mod 10   (0000 1010)   Prime Factors, Factor Pairs, LCM & GCF of Two Numbers");
    EXPECT_EQ(w->windowTitle(), "   Prime Factors & Factor Pairs. GCF, LCM");
    EXPECT_EQ(kit::text(w, "cmdCalc"), "&F\r\n\r\nA\r\n\r\nC\r\n\r\nT\r\n\r\nO\r\n\r\nR");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    // The point is not accepted as a key, so the box holds 12, as the lists below show.
    kit::type(w, "txtNum", "1.2");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblList"), "NOT prime");
    EXPECT_TRUE(kit::visible(w, "lblList"));
    EXPECT_FALSE(kit::visible(w, "lblEnter"));
    EXPECT_EQ(items(w, "lstPrime"), (QStringList{"1", "2", "2", "3"}));
    EXPECT_EQ(kit::tooltip(w, "lstPrime"), " 1 * 2 * 2 * 3 ");
    EXPECT_EQ(items(w, "lstFP"), (QStringList{"1 * 12", "2 * 6", "3 * 4"}));
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    kit::click(w, "cmdPrint");
    // This has to be an ASSERT, because the next lines index the first printed report.
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    EXPECT_EQ(dialogs().printedReports[0].lines.at(5), "1, 2, 2, 3");
    EXPECT_EQ(dialogs().printedReports[0].font.family(), "Times New Roman");
    EXPECT_EQ(dialogs().printedReports[0].font.pointSize(), 12);
    // Editing the number empties the old lists and disables Print, so a report cannot be printed
    // for a number that has not been calculated.
    kit::retype(w, "txtNum", "2147483647");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    EXPECT_EQ(items(w, "lstPrime"), QStringList{});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblList"), "IS prime");
    EXPECT_EQ(items(w, "lstFP"), QStringList{" 1 * 2147483647"});
}

TEST_F(PrimeWindow, TwoNumbersGiveTheLcmAndGcf)
{
    kit::type(w, "txtNum", "1000000+");
    // The plus sign is not typed into the box but moves the focus to the second one.
    EXPECT_TRUE(kit::find(w, "txtNum2")->hasFocus());
    kit::type(w, "txtNum2", "10");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblLCM"), "LCM = 1,000,000");
    EXPECT_EQ(kit::text(w, "lblGCF"), "GCF = 10");
    EXPECT_EQ(items(w, "lstFP2"), (QStringList{"1 * 10", "2 * 5"}));
    kit::retype(w, "txtNum", "7");
    kit::retype(w, "txtNum2", "7");
    kit::click(w, "cmdCalc");
    // With two numbers the pair of a prime has no leading space, unlike the single number
    // 2147483647 in the test above.
    EXPECT_EQ(items(w, "lstFP"), QStringList{"1 * 7"});
    EXPECT_EQ(kit::text(w, "lblLCM"), "LCM = 7");
    // Two large primes: both panels, then the LCM that does not fit is said so.
    kit::retype(w, "txtNum", "65537");
    kit::retype(w, "txtNum2", "65539");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Numbers are too large");
    // The panels are filled before the LCM overflows, so the second one still shows its verdict
    // while the LCM stays empty and Print stays disabled.
    EXPECT_EQ(kit::text(w, "lblList2"), "IS prime");
    EXPECT_EQ(kit::text(w, "lblLCM"), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtNum"), "");
    EXPECT_EQ(items(w, "lstPrime2"), QStringList{});
}

TEST_F(PrimeWindow, Messages)
{
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "You must enter a number (or two)", "Error");
    kit::type(w, "txtNum", "0");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Number must be larger than 1");
    kit::retype(w, "txtNum", "");
    kit::type(w, "txtNum2", "5");
    kit::click(w, "cmdCalc");
    // A number in the right box alone is refused even though 5 is valid, and the focus goes to the
    // left box.
    EXPECT_EQ(dialogs().lastMessage().text,
              "Use the right panel only when comparing two numbers.\r\n\r\nUse left panel for single numbers.");
    EXPECT_TRUE(kit::find(w, "txtNum")->hasFocus());
    kit::type(w, "txtNum", "6");
    // The left box now holds a valid 6, so the same message must come from the right box, and the
    // focus shows which one was meant.
    kit::retype(w, "txtNum2", "0");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Number must be larger than 1");
    EXPECT_TRUE(kit::find(w, "txtNum2")->hasFocus());
    // This is beyond 2147483647, so the number itself is refused, with the same text as an LCM
    // that does not fit.
    kit::retype(w, "txtNum2", "99999999999");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Numbers are too large");
    // Pasted letters.
    kit::find<QLineEdit>(w, "txtNum")->setText("abc");
    kit::retype(w, "txtNum2", "");
    // Without clearing, the list compared below would also hold the messages of the earlier
    // clicks.
    dialogs().clear();
    kit::click(w, "cmdCalc");
    // One click gives two messages in this order, the first naming the box and the second covering
    // both.
    EXPECT_EQ(dialogs().messageTexts(),
              (QStringList{"First box contains an invalid number", "One or both boxes contain invalid numbers"}));
}

} // namespace
