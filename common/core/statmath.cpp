// SPDX-License-Identifier: MIT
#include "common/core/statmath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace common {

namespace {
// Caps both the series and the fraction; if neither converges within it, the partial sum or
// fraction is returned as it stands.
constexpr int MaxTerms = 1000;
constexpr double Tiny = 1e-300;
constexpr double Epsilon = 1e-15;

// P(a, x) by the series e^-x x^a / Γ(a+1) Σ x^n / ((a+1)...(a+n)).
double seriesP(double a, double x)
{
    // Starting at 1/a sums x^n/(a(a+1)…(a+n)), so the factor below uses Γ(a), since Γ(a+1) =
    // aΓ(a).
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < MaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * Epsilon)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by the continued fraction e^-x x^a / Γ(a) · 1/(x+1-a- 1(1-a)/(x+3-a- ...)).
double fractionQ(double a, double x)
{
    // Modified Lentz: c starts huge and d at 1/b, so h begins as the first approximant 1/(x+1-a).
    double b = x + 1 - a, c = 1 / Tiny, d = 1 / b, h = d;
    for (int i = 1; i < MaxTerms; ++i) {
        // Each step adds partial numerator −i(i−a) over denominators x+3−a, x+5−a, …
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < Tiny)
            d = Tiny;
        c = b + an / c;
        if (std::abs(c) < Tiny)
            c = Tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < Epsilon)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}
} // namespace

double gammaQ(double a, double x)
{
    // Negated tests so that NaN inputs also give NaN.
    if (!(a > 0) || !(x >= 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return 1.0;
    // For example, a = 1.5, x = 2 takes the series since 2 < 2.5; x = 3 takes the fraction.
    if (x < a + 1)
        return 1.0 - seriesP(a, x);
    return fractionQ(a, x);
}

double chiSquarePValue(double chi2, int ndf)
{
    if (ndf < 1)
        return std::numeric_limits<double>::quiet_NaN();
    // Also catches a NaN chi2.
    if (!(chi2 > 0))
        return 1.0;
    return gammaQ(0.5 * ndf, 0.5 * chi2);
}

ChiSquare chiSquare(std::span<const std::int64_t> observed, std::span<const double> expected)
{
    struct Group {
        double observed = 0, expected = 0;
    };
    std::vector<Group> groups;
    Group open;
    // The shorter span bounds the bins.
    for (std::size_t i = 0; i < observed.size() && i < expected.size(); ++i) {
        open.observed += static_cast<double>(observed[i]);
        open.expected += expected[i];
        // For example, expected 2, 2, 2, 6 gives groups of 6 (the first three) and 6, so ndf = 1.
        if (open.expected >= 5) {
            groups.push_back(open);
            open = {};
        }
    }
    // When no group reached 5, the whole remainder is one group, so ndf = 0 and p is NaN.
    if (open.expected > 0 || open.observed > 0) {
        if (groups.empty()) {
            groups.push_back(open);
        } else {
            groups.back().observed += open.observed;
            groups.back().expected += open.expected;
        }
    }
    ChiSquare result;
    for (const Group &g : groups)
        if (g.expected > 0)
            result.chi2 += (g.observed - g.expected) * (g.observed - g.expected) / g.expected;
    result.ndf = int(groups.size()) - 1;
    result.pValue = result.ndf >= 1 ? chiSquarePValue(result.chi2, result.ndf)
                                    : std::numeric_limits<double>::quiet_NaN();
    return result;
}

MeanWithError meanWithError(std::int64_t n, double sum, double sumOfSquares)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (n < 2)
        return {n == 1 ? sum : nan, nan};
    const double count = static_cast<double>(n);
    // Σ(x − mean)² = Σx² − (Σx)²/n; never below 0 for rounding.
    const double squares = std::max(0.0, sumOfSquares - sum * sum / count);
    return {sum / count, std::sqrt(squares / (count - 1)) / std::sqrt(count)};
}

double proportionStandardError(double p, double n)
{
    if (!(n > 0))
        return std::numeric_limits<double>::quiet_NaN();
    // A p outside 0..1 makes p(1−p) negative; it is clamped to 0.
    return std::sqrt(std::max(0.0, p * (1 - p)) / n);
}

} // namespace common
