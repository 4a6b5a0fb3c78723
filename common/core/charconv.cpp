// SPDX-License-Identifier: MIT
#include "common/core/charconv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace common {

namespace viaC {

std::string shortestText(double value)
{
    if (value == 0.0)
        return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the value, correctly rounded.
    char sci[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
        if (std::strtod(sci, nullptr) == value)
            break;
    }
    // sci is "-d.ddde-xx": its digits and its exponent, laid out both ways.
    const char *p = sci;
    std::string sign;
    if (*p == '-') {
        sign = "-";
        ++p;
    }
    std::string mantissa;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            mantissa += *p;
    const int exponent = std::atoi(p + 1);
    const int count = int(mantissa.size());

    std::string scientific = sign;
    scientific.append(mantissa, 0, 1);
    if (count > 1) {
        scientific.push_back('.');
        scientific.append(mantissa, 1, std::string::npos);
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific.append(tail);

    std::string fixed = sign;
    if (exponent < 0) {
        fixed.append("0.");
        fixed.append(std::size_t(-exponent - 1), '0');
        fixed.append(mantissa);
    } else if (count <= exponent + 1) {
        // A whole number: as to_chars writes it, every digit of the double's exact value
        // (the shortest digits padded with zeros would read back the same, but differ).
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::abs(value));
        fixed.append(whole);
    } else {
        fixed.append(mantissa, 0, std::size_t(exponent + 1));
        fixed.push_back('.');
        fixed.append(mantissa, std::size_t(exponent + 1), std::string::npos);
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::from_chars_result parseDouble(const char *first, const char *last, double &value)
{
    // What from_chars takes: an optional minus, digits with at most one point, then an
    // exponent only if digits follow its optional sign.
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    int digits = 0;
    bool point = false;
    for (; p != last; ++p) {
        if (*p >= '0' && *p <= '9')
            ++digits;
        else if (*p == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    const std::string text(first, p);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0.0))
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

} // namespace viaC

#if defined(__cpp_lib_to_chars)
std::string shortestText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::from_chars_result parseDouble(const char *first, const char *last, double &value)
{
    return std::from_chars(first, last, value, std::chars_format::general);
}
#else
std::string shortestText(double value) { return viaC::shortestText(value); }
std::from_chars_result parseDouble(const char *first, const char *last, double &value)
{
    return viaC::parseDouble(first, last, value);
}
#endif

} // namespace common
