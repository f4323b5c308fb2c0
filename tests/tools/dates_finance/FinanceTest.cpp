// The annuity functions against their closed forms, the rate solver on hard cases, and the
// financial tool's calculation from its box texts.
#include "tools/dates_finance/Finance.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace finance;

namespace {

// The annuity relation; zero for a consistent set of values.
double relation(double r, double n, double pmt, double pv, double fv, double type)
{
    const double g = std::pow(1 + r, n);
    const double k = r == 0 ? n : (g - 1) / r;
    return pv * g + pmt * (type != 0 ? 1 + r : 1) * k + fv;
}

} // namespace

TEST(Annuity, FunctionsMatchClosedForms)
{
    // 100000 over 30 years at 6 % a year, monthly: the textbook payment.
    EXPECT_NEAR(Pmt(0.005, 360, 100000), -599.550525152, 1e-8);
    EXPECT_NEAR(Pmt(0.005, 360, 100000, 0, 1), -599.550525152 / 1.005, 1e-8);
    EXPECT_NEAR(FV(0.05, 10, -100), 1257.78925355, 1e-7);
    EXPECT_NEAR(PV(0.05, 10, -100), 772.173492918, 1e-7);
    EXPECT_NEAR(NPer(0.005, -599.550525152, 100000), 360, 1e-7);
    EXPECT_DOUBLE_EQ(Pmt(0, 12, -120), 10);
    EXPECT_DOUBLE_EQ(FV(0, 12, -10), 120);
    EXPECT_DOUBLE_EQ(PV(0, 12, -10), 120);
    EXPECT_DOUBLE_EQ(NPer(0, 10, -120), 12);

    struct Case {
        double r, n, pmt, pv, fv, type;
    };
    const Case cases[] = {
        {0.01, 24, -50, 1000, 0, 0}, {0.01, 24, -50, 1000, 0, 1}, {0.07 / 4, 40, -250, -3000, 0, 0},
        {0.002, 600, -10, 500, -2000, 1}, {-0.01, 12, -10, 100, 0, 0}, {0.5, 3, 10, -5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.n << " " << c.pmt << " " << c.pv << " " << c.fv << " " << c.type);
        const double fv = FV(c.r, c.n, c.pmt, c.pv, c.type);
        EXPECT_NEAR(relation(c.r, c.n, c.pmt, c.pv, fv, c.type), 0, 1e-7);
        const double pv = PV(c.r, c.n, c.pmt, c.fv, c.type);
        EXPECT_NEAR(relation(c.r, c.n, c.pmt, pv, c.fv, c.type), 0, 1e-7);
        const double pmt = Pmt(c.r, c.n, c.pv, c.fv, c.type);
        EXPECT_NEAR(relation(c.r, c.n, pmt, c.pv, c.fv, c.type), 0, 1e-7);
        EXPECT_NEAR(NPer(c.r, pmt, c.pv, c.fv, c.type), c.n, 1e-7);
        EXPECT_NEAR(Rate(c.n, pmt, c.pv, c.fv, c.type), c.r, 1e-9);
    }
}

TEST(Annuity, RateFindsHardRates)
{
    // Long runs, tiny and huge rates, rates below zero, and a guess far from the answer.
    struct Case {
        double r, n;
    };
    const Case cases[] = {{0.005, 360}, {0.0001, 1200}, {1e-7, 360}, {2.5, 10}, {-0.05, 20}, {0.3, 1}, {0.01, 0.5}};
    for (const Case& c : cases) {
        const double pmt = Pmt(c.r, c.n, 10000);
        EXPECT_NEAR(Rate(c.n, pmt, 10000), c.r, 1e-9 * (1 + c.r)) << c.r << " over " << c.n;
        EXPECT_NEAR(Rate(c.n, pmt, 10000, 0, 0, 5), c.r, 1e-9 * (1 + c.r)) << c.r << " guessed 5";
    }
    EXPECT_EQ(Rate(12, -10, 120), 0);
    // Repaying less than was lent is a rate below zero.
    const double r = Rate(12, -10, 1000);
    EXPECT_LT(r, -0.1);
    EXPECT_NEAR(relation(r, 12, -10, 1000, 0, 0), 0, 1e-9);
}

TEST(Annuity, ImpossibleQuantitiesRaise)
{
    // Payments and principal in the same direction: no rate balances them. No count of payments
    // smaller than the interest repays a loan.
    EXPECT_EQ(kit::errorOf([] { Rate(12, -10, -1000, 0); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { Rate(12, 10, 1000, 0); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { Rate(0, -10, 100); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { NPer(0.01, -5, 1000); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { NPer(0, 0, 1000); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { Pmt(0.01, 0, 1000); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { Pmt(-1, 12, 1000); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { FV(10, 1e6, -1); }), rt::ErrOverflow);
}

TEST(FinanceCalculation, LinesOfEachCalculation)
{
    struct Case {
        Calc calc;
        QStringList boxes;
        int np;
        const char* text;
    };
    const Case cases[] = {
        {Calc::PMT, {"0", "1", "120", "", ""}, 12,
         "The monthly payments will be $10.00\r\nTotal amount paid will be $120.00"},
        {Calc::FV, {"0", "1", "10", "", ""}, 12, "The Future Value will be $120.00\r\nTotal interest will be $0.00"},
        {Calc::NPER, {"0", "10", "120", "", ""}, 12,
         "There will be 12 monthly payments (1 years)\r\nTotal amount paid will be $120.00"},
        {Calc::PV, {"0", "1", "10", "", ""}, 12,
         "The Present Value will be $120.00\r\nTotal total amount paid will be $120.00"},
        {Calc::APR, {"1", "10", "120", "", ""}, 12,
         "The Annual Percentage rate is 0%\r\nTotal amount paid will be $120.00"},
        {Calc::PMT, {"6", "30", "100000", "", ""}, 12,
         "The monthly payments will be $599.55\r\nTotal amount paid will be $215,838.19"},
        {Calc::NPER, {"6", "599.55", "100000", "", ""}, 12,
         "There will be 360 monthly payments (30 years)\r\nTotal amount paid will be $215,838.53"},
        {Calc::APR, {"30", "599.55", "100000", "", ""}, 12,
         "The Annual Percentage rate is 6%\r\nTotal amount paid will be $215,838.00"},
        // Money received instead of paid: negative amounts in the locale's own form.
        {Calc::PMT, {"6", "30", "-100000", "", ""}, 12,
         "The monthly payments will be ($599.55)\r\nTotal amount paid will be ($215,838.19)"},
        {Calc::PMT, {"8", "5", "10000", "", ""}, 4,
         "The monthly payments will be $611.57\r\nTotal amount paid will be $12,231.34"},
        {Calc::FV, {"12", "1", "100", "1000", "1"}, 12,
         "The Future Value will be $2,407.76\r\nTotal interest will be $207.76"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome outcome = calculate(c.calc, c.boxes, int16_t(c.np));
        EXPECT_FALSE(outcome.badType);
        EXPECT_EQ(outcome.text, c.text);
    }
}

TEST(FinanceCalculation, CountsWithoutInterestAreRoundedFromTheirExactValue)
{
    // 18.99 / 2 is 9.495, a half of the second place that goes to the even 9.5; 1.015 goes to
    // 1.02. Their doubles lie below the halves.
    struct Case {
        QStringList boxes;
        int np;
        const char* text;
    };
    const Case cases[] = {
        {{"0", "2", "18.99", "", ""}, 12,
         "There will be 9.5 monthly payments (0.79 years)\r\nTotal amount paid will be $18.99"},
        {{"0", "2", "18.99", "", ""}, 1,
         "There will be 9.5 monthly payments (9.5 years)\r\nTotal amount paid will be $18.99"},
        {{"0", "1", "1", "0.015", ""}, 12,
         "There will be 1.02 monthly payments (0.08 years)\r\nTotal amount paid will be $1.02"},
        {{"0", "-2", "-18.99", "", ""}, 12,
         "There will be 9.5 monthly payments (0.79 years)\r\nTotal amount paid will be ($18.99)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calculate(Calc::NPER, c.boxes, int16_t(c.np)).text.toStdString(), c.text);
    }
    // Without interest the payment, future and present values are exact too: 1.005 a year paid
    // in one payment is $1.01 (half a cent away from 0), and nothing is interest.
    EXPECT_EQ(calculate(Calc::PMT, {"0", "1", "1.005", "", ""}, 1).text.toStdString(),
              "The monthly payments will be $1.01\r\nTotal amount paid will be $1.01");
    EXPECT_EQ(calculate(Calc::FV, {"0", "1", "0.1", "0.2", ""}, 3).text.toStdString(),
              "The Future Value will be $0.50\r\nTotal interest will be $0.00");
    EXPECT_EQ(calculate(Calc::PV, {"0", "3", "0.1", "0.3", ""}, 1).text.toStdString(),
              "The Present Value will be $0.00\r\nTotal total amount paid will be $0.30");
}

TEST(FinanceCalculation, OneSignForTheFutureValue)
{
    // A loan of 10000 at 6 % over 5 years, monthly, with 2000 outstanding at the end: the
    // payment, the count of payments, the rate and the principal all agree.
    const QString pmtText = calculate(Calc::PMT, {"6", "5", "10000", "2000", ""}, 12).text;
    const double payment = Pmt(0.005, 60, -10000, -2000);
    EXPECT_TRUE(pmtText.startsWith("The monthly payments will be $221.99")) << pmtText.toStdString();
    const QString m = QString::number(payment, 'f', 10);
    EXPECT_TRUE(calculate(Calc::NPER, {"6", m, "10000", "2000", ""}, 12).text.startsWith("There will be 60 monthly payments (5 years)"));
    EXPECT_TRUE(calculate(Calc::APR, {"5", m, "10000", "2000", ""}, 12).text.startsWith("The Annual Percentage rate is 6%"));
    EXPECT_TRUE(calculate(Calc::PV, {"6", "5", m, "2000", ""}, 12).text.startsWith("The Present Value will be $10,000.00"));
}

TEST(FinanceCalculation, TypeBoxAndErrors)
{
    EXPECT_TRUE(calculate(Calc::PMT, {"6", "30", "100000", "", "10"}, 12).badType);
    // The other boxes are converted first.
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::PMT, {"6", "-", "100000", "", "10"}, 12); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::PMT, {"6", "30", "100000", ".", ""}, 12); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::PMT, {"6", "30", "100000", "", "."}, 12); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::NPER, {"12", "5", "1000", "", ""}, 12); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::PMT, {"6", "0", "1000", "", ""}, 12); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { calculate(Calc::FV, {"99999", "99999", "1", "", ""}, 1); }), rt::ErrOverflow);
    // Type 1 pays at the start of each period: a smaller payment.
    EXPECT_EQ(calculate(Calc::PMT, {"12", "1", "1000", "", "1"}, 12).text.left(35), "The monthly payments will be $87.97");
}

// A payment that exactly meets each period's interest never pays the loan off: that is decided
// on the numbers as typed, not on the rate's binary value (12 / 1200 is no double).
TEST(FinanceCalculation, PaymentsThatOnlyMeetTheInterestAreDecidedAsTyped)
{
    // units / 10^places as the short decimal a student types.
    const auto decimal = [](long units, int places) {
        QString text = QString::number(units).rightJustified(places + 1, u'0');
        text.insert(text.size() - places, u'.');
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
        return text;
    };
    int wrong = 0, cases = 0;
    QStringList examples;
    for (int aprHundredths = 25; aprHundredths <= 3000; aprHundredths += 25) {
        for (int principal : {100, 1000, 1200, 2400, 5000, 12000, 30000, 100000}) {
            for (const int np : {12, 4, 1}) {
                // The payment is principal × APR / (np × 100), written as the decimal it is when
                // it has at most six places.
                const long millionths = long(principal) * aprHundredths * 100 / np;
                if (long(principal) * aprHundredths * 100 % np != 0) continue;
                const QString paymentText = decimal(millionths, 6);
                ++cases;
                const QString apr = decimal(aprHundredths, 2);
                const QStringList boxes = {apr, paymentText, QString::number(principal), "", ""};
                const int error = kit::errorOf([&] { calculate(Calc::NPER, boxes, int16_t(np)); });
                if (error != rt::ErrDivisionByZero) {
                    if (examples.size() < 3) examples << boxes.mid(0, 3).join(", ") + QStringLiteral(" (%1 a year)").arg(np);
                    ++wrong;
                }
            }
        }
    }
    EXPECT_GT(cases, 1000);
    EXPECT_EQ(wrong, 0) << "of " << cases << ", such as " << examples.join("; ").toStdString();
}
