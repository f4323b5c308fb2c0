#pragma once
// The molecular weight of up to six entries (element, polyatomic ion or hydration water, each
// with a count), its formula text, the compound's name and the breakdown by share of mass.
#include "tools/chemistry/MolarTable.h"

#include <QString>
#include <array>
#include <optional>

namespace chem {

// The capital fixes a symbol box gets when it loses the focus ("cl" -> "Cl", "oh" -> "OH").
QString fixCapitals(const QString& text);
// Only the two-letter ion fixes ("Oh" -> "OH"): Calculate's second pass.
QString fixIonPairs(const QString& text);

// An entry's count: 1 for an empty box, else the box read as a 16-bit whole number.
int16_t readCount(const QString& text);

// The name of the compound of the first two entries (positions in the table, 0 for none), or
// "other". Raises the run-time error of an unreadable count, a zero first count or an overflow.
QString GetName(const MolarTable& table, int fst, int sec, const QString& thirdSymbol, const QString& count1,
                const QString& count2);

struct MwInput {
    std::array<QString, 6> symbols;
    std::array<QString, 6> counts;
};
struct MwResult {
    std::optional<int> notFound;  // the entry whose symbol is not in the table
    QString label;                // the result line
    QString breakdown;
};
// Raises a run-time error for an unreadable count or a total weight of 0.
MwResult calculateMw(const MolarTable& table, const MwInput& input);

// The Info list of every row.
QString tableListing(const MolarTable& table, const QString& heading);

} // namespace chem
