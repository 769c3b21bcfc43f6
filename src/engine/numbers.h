#pragma once

namespace engine {

/// Game quantities are sums of decimal fractions (125 hits of 0.8 must knock out), so they compare with a tolerance.
inline constexpr double tolerance = 1e-5;

constexpr bool less(double a, double b) {
  return a < b - tolerance;
}
constexpr bool greater(double a, double b) {
  return less(b, a);
}
constexpr bool atLeast(double a, double b) {
  return !less(a, b);
}
constexpr bool atMost(double a, double b) {
  return !greater(a, b);
}
constexpr bool equal(double a, double b) {
  return atLeast(a, b) && atMost(a, b);
}
constexpr int sign(double a) {
  return greater(a, 0) ? 1 : less(a, 0) ? -1 : 0;
}

}  // namespace engine
