#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random generator of the game. Distributions are written out here rather than
// taken from <random> so that a seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);

    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
