#pragma once
// ΔT = TT − UT, the difference between the dynamical time the solar theory
// runs on and the universal time of the clocks, in seconds, by the
// polynomial expressions of Espenak and Meeus (the NASA eclipse canon,
// 2006): fits to the observed values from 1600 on, the parabola of
// Morrison and Stephenson beyond 2150, and the bridge between them. About
// 70 s today and 74 minutes in 2999; left out, it would put the equation of
// time 14 s off that year.
namespace meridiana {

// deltaTSeconds: ΔT for an instant.
//   Given:    decimalYear     the year and its fraction, 2026.5 for the
//                             middle of 2026; any year (below 1600 the
//                             fit for 500 to 1600 serves every earlier
//                             year; from 2150 on the parabola alone)
//   Returned: (ΔT, seconds of time, TT − UT)
long double deltaTSeconds(long double decimalYear);

}  // namespace meridiana
