/*
 * Integer formulas for gradients, heating times and vacuum limits. Each converts its operands to
 * long double, divides in the order written and passes the result through truncToInt. truncToInt
 * truncates toward zero and saturates at the int limits, so a quotient out of range, or an
 * infinite one, still gives a defined int. wrapAdd and wrapSub do their arithmetic in unsigned, so
 * an overflow wraps modulo 2^32. The helpers that can divide by zero return false and leave their
 * output untouched.
 */
#include "editing/phasemath.h"
#include "app/fpu.h"
#include "app/limits.h"

#include <climits>
#include <cmath>

int truncToInt(long double value)
{
    // NaN arises from, for example, 0 divided by 0 in the callers' quotients.
    if (std::isnan(value))
        return 0;
    const long double t = std::trunc(value);
    // Covers +infinity and anything at or beyond INT_MAX. The next test does the same for the
    // negative end.
    if (t >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

int wrapAdd(int a, int b)
{
    // INT_MAX + 1 gives INT_MIN here.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

int wrapSub(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

bool impliedGradient(int d, int heatingTime, int *gradient)
{
    if (heatingTime == 0)
        return false;
    // H is in seconds and is turned into minutes first. d = 400 with H = 600 gives 400 / 10 = 40
    // degrees per minute.
    const long double minutes = static_cast<long double>(heatingTime) / 60.0L;
    *gradient = truncToInt(static_cast<long double>(d) / minutes);
    return true;
}

int heatingTimeForGradient(int d, int gradient)
{
    const long double perSecond = static_cast<long double>(gradient) / 60.0L;
    // The gradient is turned into degrees per second first. d = 400 with G = 60 gives 400 / 1 =
    // 400 s.
    return truncToInt(static_cast<long double>(d) / perSecond);
}

bool quotientTimes60(int num, int den, int *result)
{
    if (den == 0)
        return false;
    const long double q = static_cast<long double>(num) / static_cast<long double>(den);
    *result = truncToInt(q * 60.0L);
    return true;
}

bool quotientTimes60Double(int num, int den, int *result)
{
    if (den == 0)
        return false;
    const long double q = static_cast<long double>(num) / static_cast<long double>(den);
    // The volatile double forces the extended product to be rounded to double before truncation. A
    // product just below an integer can round up to that integer and truncate one higher than in
    // quotientTimes60.
    const volatile double rounded = static_cast<double>(q * 60.0L);
    *result = truncToInt(static_cast<long double>(rounded));
    return true;
}

int minimalGradient(int d)
{
    int g = 0;
    // g stays 0 if the helper returns false. The +1 puts the rate strictly above d × 60 /
    // HeatingTimeMax for d >= 0, so d is climbed in less than HeatingTimeMax.
    quotientTimes60(d, HeatingTimeMax, &g);
    return g + 1;
}

int minimalHeatingTime(int d)
{
    int n = 0;
    quotientTimes60(d, GradientMax, &n);
    return n;
}

int maxVacuumTime(int burnTemp, int startTemp, int heatingTime, int holdTime, int vacStart)
{
    const int remaining = wrapSub(burnTemp, vacStart);
    const int rise = wrapSub(burnTemp, startTemp);
    // For F = 900, S = 500, H = 400, B = 60 and v = 700, the rate is 1 degree per second, the ramp
    // 200 s and the result 260 s.
    if (remaining <= 0 || heatingTime == 0 || rise <= 0)
        return holdTime;
    const long double perSecond = static_cast<long double>(rise) / static_cast<long double>(heatingTime);
    const long double ramp = static_cast<long double>(remaining) / perSecond;
    return truncToInt(ramp + static_cast<long double>(holdTime));
}
