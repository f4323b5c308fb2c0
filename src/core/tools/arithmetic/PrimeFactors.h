#pragma once
// Whole numbers on 32 bits: the prime test, the prime factors and factor pairs of a number, and
// the least common multiple and greatest common factor of two.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace arith {

// Trial division up to the square root. 1 is not prime (nor is anything below 2).
bool IsPrime(int32_t n);

struct PrimeAnalysis {
    bool prime = false;
    QStringList primeFactors;  // "1", then the prime factors ascending, each by its multiplicity
    QString primeTip;          // " 1 * 2 * 2 * 3 "
    QStringList pairs;         // "1 * 12", "2 * 6", "3 * 4"
};

// n >= 1. single: the second number is blank, which writes a prime's one pair with a leading blank.
PrimeAnalysis analyse(int32_t n, bool single);

// Raises Overflow when the least common multiple does not fit in 32 bits.
int32_t leastCommonMultiple(int32_t a, int32_t b);
int32_t greatestCommonFactor(int32_t a, int32_t b);

// A number in the "#,###,###,###" pattern.
QString grouped(double x);

// The printed report: the first number's text and lists, then (when there is a second number)
// its text and lists and the LCM and GCF.
struct PrimePanel {
    QString number;
    QStringList primeFactors;
    QStringList pairs;
};
QStringList primeReport(const PrimePanel& first, const PrimePanel* second, int32_t lcm, int32_t gcf);

} // namespace arith
