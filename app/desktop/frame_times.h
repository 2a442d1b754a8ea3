#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace desktop {

// Frame times of a benchmark run, in milliseconds of real time.
class FrameTimes {
public:
    void Add(double milliseconds) { times_.push_back(milliseconds); }
    std::size_t Count() const { return times_.size(); }

    double Mean() const {
        return times_.empty() ? 0.0
                              : std::accumulate(times_.begin(), times_.end(), 0.0) /
                                    static_cast<double>(times_.size());
    }
    // The time that 99 % of the frames took at most (nearest rank).
    double Percentile99() const {
        if (times_.empty()) {
            return 0.0;
        }
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        const auto rank =
            static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

private:
    std::vector<double> times_;
};

}  // namespace desktop
