// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <string>

namespace common {

// Doubles to and from text, exact and whatever the C library's locale: the standard
// library's std::to_chars and std::from_chars where it has them for doubles, else the
// same results by way of the C library (the web build's library lacks them).

// The shortest text that reads back as the same double, as std::to_chars(value) writes
// it: fixed or scientific, whichever is shorter (fixed on a tie); "-0" for -0.
std::string shortestText(double value);
// A plain decimal number (optional minus, digits, point, exponent) at first, as
// std::from_chars(first, last, value, std::chars_format::general) reads it.
std::from_chars_result parseDouble(const char *first, const char *last, double &value);

// The C library's way, on every platform, so that tests hold it to the standard one.
namespace viaC {
std::string shortestText(double value);
std::from_chars_result parseDouble(const char *first, const char *last, double &value);
} // namespace viaC

} // namespace common
