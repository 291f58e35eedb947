#pragma once

#include "Random.h"

#include <cstdint>

namespace trelvo {

// How many sticks the computer takes from `remaining`: the move that leaves 17, 13, 9, 5 or 1 where there
// is one (at most one of three moves can), else 1 or 2 drawn from `random`, which is drawn from then only.
unsigned computerChoice(std::int32_t remaining, Random& random);

} // namespace trelvo
