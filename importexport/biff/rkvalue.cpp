#include "biff/rkvalue.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Biff8 {

namespace {

    int32_t trunc32(double x)
    {
        if (std::isnan(x) || x >= 2147483648.0 || x <= -2147483649.0)
            return INT32_MIN;
        return int32_t(x);
    }

    int32_t wrapMul(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

    uint64_t bitsOf(double x)
    {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits;
    }

    double doubleOf(uint64_t bits)
    {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }

    double unscaled(int rk) { return doubleOf(uint64_t(uint32_t(rk) & ~3u) << 32); }

} // namespace

int IsRKValueAnInteger(int rk) { return (rk >> 1) & 1; }

bool IsRKValueADouble(int rk) { return !IsRKValueAnInteger(rk); }

double GetDoubleFromRKValue(int rk)
{
    const double v = unscaled(rk);
    return (rk & 1) ? v * 0.01 : v;
}

int GetIntegerFromRKValue(int rk)
{
    const int v = rk >> 2;
    if (rk & 1)
        return trunc32(double(v) * 0.01);
    return v;
}

int GetRKValueFromInteger(int value) { return int(uint32_t(value) * 4u + 2u); }

int GetRKValueFromDouble(double x)
{
    int scale = 0;
    const int32_t a = wrapMul(trunc32(x), 100);
    const int32_t b = trunc32(x * 100);
    if (a != b) {
        x *= 100;
        scale = 1;
    }
    return int(uint32_t(bitsOf(x) >> 32) & ~3u) | scale;
}

bool CanStoreAsRKValue(double x)
{
    if (wrapMul(trunc32(x * 100), 100) != trunc32(x * 10000))
        return false;
    // The RK form keeps only the upper 30 bits of a double: a value whose lower bits
    // matter (1e-5, say) would come back changed, so it is not stored that way.
    // Readers scale by either * 0.01 or / 100; both must give the value back.
    const int rk = GetRKValueFromDouble(x);
    const double v = unscaled(rk);
    if (rk & 1)
        return v * 0.01 == x && v / 100.0 == x;
    return v == x;
}

bool CanStoreIntegerAsRKValue(int value) { return value >= -536870912 && value <= 536870911; }

} // namespace Biff8
