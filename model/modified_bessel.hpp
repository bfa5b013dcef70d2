// The modified Bessel function of the first kind, I_order(x), from
// Boost.Math: the same on every target (the WebAssembly standard library has
// no std::cyl_bessel_i), for the power profile's source shape and the fission
// gas rings' share of the power alike. A value past the doubles is infinite,
// for the store to find the fault.
#pragma once

namespace rodheat {

double bessel_i(double order, double x);

}  // namespace rodheat
