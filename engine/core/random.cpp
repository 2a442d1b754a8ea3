#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = generator_();
    while (draw >= limit) {
        draw = generator_();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    const auto bits = static_cast<std::uint32_t>(generator_() >> 40);
    const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * unit;
}

}  // namespace engine
