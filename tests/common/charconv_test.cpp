// SPDX-License-Identifier: MIT
// Doubles to and from text by way of the C library (the web build's way) give what the
// standard library's to_chars and from_chars give on the desktop, so that a CSV and a
// data file read the same in a browser.
#include "common/core/charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The reference text: std::to_chars with no format or precision writes the shortest text that
// reads back to the same double, and 32 characters hold any double written that way.
std::string standardText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

TEST(ShortestText, MatchesToCharsOnTheEdgesAndOnRandomDoubles)
{
    // Fixed picks cover signed zero, the smallest subnormal, the largest and smallest normal
    // doubles, the neighbour just above 1, and magnitudes near where the shortest form moves
    // between plain digits and an exponent.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.0001,
                                  0.001,
                                  1e-5,
                                  12345678.0,
                                  1e16,
                                  1e21,
                                  123456789012.0,
                                  0.168754015,
                                  6.02214076e23,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  2.5,
                                  100.0,
                                  1e22,
                                  3e-7,
                                  std::nextafter(1.0, 2.0),
                                  9007199254740993.0};
    // A fixed seed keeps the run repeatable; raw 64-bit patterns spread over every exponent, and
    // the isfinite check drops the NaNs and infinities among them.
    std::mt19937_64 bits(20261211);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(bits());
        if (std::isfinite(v))
            values.push_back(v);
    }
    // Evenly spread bit patterns rarely land between -1000 and 1000, so everyday magnitudes are
    // added apart from them.
    std::uniform_real_distribution<double> ordinary(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(ordinary(bits));
    // Only the first ten mismatches are reported, so one systematic difference does not flood the
    // output.
    int shown = 0;
    for (double v : values) {
        const std::string expected = standardText(v);
        if (common::viaC::shortestText(v) != expected && shown++ < 10)
            ADD_FAILURE() << expected << " written as " << common::viaC::shortestText(v);
    }
}

TEST(ParseDouble, ReadsWhatFromCharsReads)
{
    // The texts include ones read only in part ("1e", "0.168754015 rest"), ones out of range,
    // empty or signless input, and a leading '+', so failures and stopping points are compared as
    // well as values.
    for (const std::string text : {"0",
                                   "-0",
                                   "1.5",
                                   "-2.25e3",
                                   "1e-5",
                                   ".5",
                                   "5.",
                                   "1e",
                                   "1e+",
                                   "1e+x",
                                   "--1",
                                   "-",
                                   ".",
                                   "",
                                   "abc",
                                   "1.2.3",
                                   "7e400",
                                   "-7e400",
                                   "1e-400",
                                   "0.168754015 rest",
                                   "1E5",
                                   "4.9406564584124654e-324",
                                   "12345678901234567890123",
                                   "+1"}) {
        SCOPED_TRACE(text);
        // Both start from the same sentinel, and the values are compared only on success.
        double standard = -99.0, viaC = -99.0;
        const char *first = text.data(), *last = text.data() + text.size();
        const auto a = std::from_chars(first, last, standard, std::chars_format::general);
        const auto b = common::viaC::parseDouble(first, last, viaC);
        EXPECT_EQ(a.ec, b.ec);
        // How far each parser read must agree even when both fail.
        EXPECT_EQ(a.ptr - first, b.ptr - first);
        if (a.ec == std::errc()) {
            // The bit patterns are compared, so -0 and 0 count as different.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(standard), std::bit_cast<std::uint64_t>(viaC));
        }
    }
}

} // namespace
