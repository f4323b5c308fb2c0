#pragma once
// An MPFR number of a given precision that frees itself: for values worked out in high precision
// from exact rationals and rounded once.
#include <mpfr.h>

namespace rt {

class MpfrNumber {
public:
    explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~MpfrNumber() { mpfr_clear(value_); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

} // namespace rt
