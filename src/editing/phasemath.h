// The arithmetic of the phase model. Every quotient is formed in x87 extended
// precision in the order written and truncated toward zero; the order decides
// the last unit, so each formula keeps its own.
#ifndef PHASEMATH_H
#define PHASEMATH_H

// trunc toward zero, held within int; NaN gives 0.
int truncToInt(long double value);

// Temperature sums and differences in 32-bit two's complement: values read
// from a file can lie anywhere in int, and an overflow wraps instead of being
// undefined.
int wrapAdd(int a, int b);
int wrapSub(int a, int b);

// Gradient implied by a heating: trunc(d / (H / 60)). False when H is 0.
bool impliedGradient(int d, int heatingTime, int *gradient);

// Heating time for a gradient: trunc(d / (G / 60)). G is never 0.
int heatingTimeForGradient(int d, int gradient);

// trunc(num / den * 60): the heating rate of the overview and the windows'
// gradient and heating-time formulas. False when den is 0.
bool quotientTimes60(int num, int den, int *result);
// The same with the quotient times 60 rounded to double before truncation.
bool quotientTimes60Double(int num, int den, int *result);

// Lowest gradient the heating windows offer: trunc(d / 7200 * 60) + 1, the
// rate that climbs d degrees in the longest heating time (HeatingTimeMax).
int minimalGradient(int d);
// Shortest heating time at the steepest rate (GradientMax, 120 degrees per
// minute): trunc(d / 120 * 60).
int minimalHeatingTime(int d);

// Longest vacuum starting at v during a heating from S to F in H seconds
// followed by a hold of B seconds: trunc((F - v) / ((F - S) / H) + B). When
// the ramp is already past v, takes no time, or does not rise, only the hold
// remains (B).
int maxVacuumTime(int burnTemp, int startTemp, int heatingTime, int holdTime, int vacStart);

#endif // PHASEMATH_H
