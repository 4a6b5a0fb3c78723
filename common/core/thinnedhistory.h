// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace common {

// What each batch left, as a convergence plot on a logarithmic axis needs it, in space
// that grows only with the logarithm of the lesson's length: every batch of the first
// 2048, then PerDoubling evenly spaced batches for each doubling of the count (the axis
// shows each doubling as wide as the one before, so they are as dense as the first),
// and always the latest. A class can press on all day.
template <class T> class ThinnedHistory {
public:
    static constexpr std::int64_t PerDoubling = 1024;

    void add(const T &value)
    {
        ++count_;
        last_ = value;
        if (kept(count_))
            kept_.push_back(value);
    }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return std::size_t(count_); } // values added
    const T &back() const { return last_; }
    // The kept values in order, the latest among them.
    std::vector<T> thinned() const
    {
        std::vector<T> values = kept_;
        if (count_ > 0 && !kept(count_))
            values.push_back(last_);
        return values;
    }

    bool operator==(const ThinnedHistory &) const = default;

private:
    // Whether the n-th value is kept: from 2048 on every second, from 4096 every fourth...
    static bool kept(std::int64_t n)
    {
        const int octave = std::bit_width(std::uint64_t(n)) - 1;
        return octave <= 10 || n % (std::int64_t(1) << (octave - 10)) == 0;
    }

    std::vector<T> kept_;
    T last_{};
    std::int64_t count_ = 0;
};

} // namespace common
