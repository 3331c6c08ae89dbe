/*
 * Picks the polynomial for the year's span and evaluates it around that span's own origin; from
 * 2050 on a parabola takes over. The tests run upwards and each relies on the ones before it, so
 * their order matters.
 */
#include "geometry/delta_t.hpp"

namespace meridiana {

namespace {

// The polynomial a0 + a1 t + a2 t² + … by Horner's rule.
template <int N>
long double polynomial(long double t, const long double (&a)[N]) {
    long double sum = 0;
    // Starts at the highest coefficient: for {1, 2, 3} and t = 2 the sum goes 3, 8, 17. N follows
    // from the array, so a term can be added without touching the loop.
    for (int i = N - 1; i >= 0; --i) sum = sum * t + a[i];
    return sum;
}

// Morrison and Stephenson's long-term parabola, u in centuries from 1820.
long double longTermParabola(long double y) {
    const long double u = (y - 1820.0L) / 100.0L;
    return -20.0L + 32.0L * u * u;
}

}  // namespace

long double deltaTSeconds(long double y) {
    // Only this fit counts t in centuries; the other polynomials take years.
    if (y < 1600) {
        const long double c[] = {1574.2L, -556.01L, 71.23472L, 0.319781L, -0.8503463L, -0.005050998L, 0.0083572073L};
        return polynomial((y - 1000.0L) / 100.0L, c);
    }
    if (y < 1700) {
        const long double c[] = {120.0L, -0.9808L, -0.01532L, 1.0L / 7129.0L};
        return polynomial(y - 1600.0L, c);
    }
    if (y < 1800) {
        const long double c[] = {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000.0L};
        return polynomial(y - 1700.0L, c);
    }
    if (y < 1860) {
        const long double c[] = {13.72L,       -0.332447L,    0.0068612L,     0.0041116L,
                                 -0.00037436L, 0.0000121272L, -0.0000001699L, 0.000000000875L};
        return polynomial(y - 1800.0L, c);
    }
    if (y < 1900) {
        const long double c[] = {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L, 1.0L / 233174.0L};
        return polynomial(y - 1860.0L, c);
    }
    if (y < 1920) {
        const long double c[] = {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L};
        return polynomial(y - 1900.0L, c);
    }
    if (y < 1941) {
        const long double c[] = {21.20L, 0.84493L, -0.076100L, 0.0020936L};
        return polynomial(y - 1920.0L, c);
    }
    // The origin lies inside the span, so t runs from -9 to just under 11.
    if (y < 1961) {
        const long double c[] = {29.07L, 0.407L, -1.0L / 233.0L, 1.0L / 2547.0L};
        return polynomial(y - 1950.0L, c);
    }
    if (y < 1986) {
        const long double c[] = {45.45L, 1.067L, -1.0L / 260.0L, -1.0L / 718.0L};
        return polynomial(y - 1975.0L, c);
    }
    if (y < 2005) {
        const long double c[] = {63.86L, 0.3345L, -0.060374L, 0.0017275L, 0.000651814L, 0.00002373599L};
        return polynomial(y - 2000.0L, c);
    }
    if (y < 2050) {
        const long double c[] = {62.92L, 0.32217L, 0.005589L};
        return polynomial(y - 2000.0L, c);
    }
    // The correction shrinks to zero at 2150, where the bare parabola carries on. At 2050 it is
    // 56.28: 149.28 - 56.28 gives 93.00, which meets the polynomial above at 93.001.
    if (y < 2150) return longTermParabola(y) - 0.5628L * (2150.0L - y);
    return longTermParabola(y);
}

}  // namespace meridiana
