#pragma once

#include <cstdint>

namespace trelvo {

// The game's only source of chance: a 32-bit linear congruential generator that starts from seed 0 and is
// never reseeded, so every run of the program draws the same sequence.
class Random {
public:
    // Advances the seed and returns a number in [0, range): the high 32 bits of seed * range.
    std::uint32_t below(std::uint32_t range) {
        seed_ = seed_ * multiplier + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{seed_} * range) >> 32);
    }

private:
    static constexpr std::uint32_t multiplier = 134775813u;
    std::uint32_t seed_ = 0;
};

} // namespace trelvo
