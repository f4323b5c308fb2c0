#pragma once
// Time value of money: the five annuity functions and the financial tool's calculation from its
// boxes. Every function solves
//     pv * (1 + r)^n + pmt * (1 + r * type) * ((1 + r)^n - 1) / r + fv = 0
// (pv + pmt * n + fv = 0 when r = 0) for one quantity; money paid out is negative, money
// received positive, and a type other than 0 means payments at the beginning of each period.
// A quantity that does not exist raises Invalid procedure call (5); an overflow raises 6.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace finance {

double Pmt(double rate, double nper, double pv, double fv = 0, double type = 0);
double FV(double rate, double nper, double pmt, double pv = 0, double type = 0);
double NPer(double rate, double pmt, double pv, double fv = 0, double type = 0);
double PV(double rate, double nper, double pmt, double fv = 0, double type = 0);
// The rate per period; with several rates the one nearest the guess. Raises 5 when none exists.
double Rate(double nper, double pmt, double pv, double fv = 0, double type = 0, double guess = 0.1);

// The five calculations, in the order of the tool's option buttons.
enum class Calc { PMT, FV, NPER, APR, PV };
// "PMT", "FV", "NPER", "APR", "PV"
QString codeOf(Calc calc);
bool calcOf(const QString& code, Calc& calc);

struct Outcome {
    // The type box holds more than one character: nothing was computed.
    bool badType = false;
    // Two lines joined by CR LF.
    QString text;
};

// The calculation from the five box texts (boxes 0 to 2 filled, box 3 and 4 may be empty) and
// the payments per year. Raises the run-time error of a box that is not a number or of a
// function that finds no answer. One sign convention for every calculation: a loan of P repaid
// by payments M leaving F outstanding at the end satisfies M * k = P * (1 + r)^n + F.
Outcome calculate(Calc calc, const QStringList& boxes, int16_t paymentsPerYear);

} // namespace finance
