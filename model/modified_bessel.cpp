#include "model/modified_bessel.hpp"

#include <boost/math/special_functions/bessel.hpp>

namespace rodheat {

double bessel_i(double order, double x) {
  using namespace boost::math::policies;
  return boost::math::cyl_bessel_i(order, x, policy<overflow_error<ignore_error>>());
}

}  // namespace rodheat
