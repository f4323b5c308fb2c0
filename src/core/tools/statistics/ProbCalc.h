#pragma once
// Permutations nPr, combinations nCr and the factorial n!, as the probability tool writes them.
#include <QString>
#include <cstdint>

namespace stats {

// "\r\n\r\n" then "n Factorial (n!)  =  n!". Raises Overflow for n of 171 or more.
QString factorialText(int16_t n);
// The three results for 0 <= r <= n, each a quotient of factorials as doubles; raises Overflow
// for n of 171 or more.
QString permutationsText(int16_t n, int16_t r);
// The nine lines of the Definitions window.
QString probabilityDefinitions();

} // namespace stats
