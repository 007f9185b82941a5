// Temperatures and times that need a division are computed in x87 extended
// precision (64-bit significand); the last unit of many results depends on it.
#ifndef FPU_H
#define FPU_H

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");

// Sets the x87 precision control to extended precision, rounding to nearest.
void setExtendedPrecision();

#endif // FPU_H
