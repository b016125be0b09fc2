#pragma once

#include <vector>

namespace base {
class Random;
}

namespace vexo::scene::game::model {

// 0 .. n - 1 in a uniformly random order: each number gets a fresh random 128-bit key and the
// numbers are sorted by their keys.
std::vector<int> RandomOrder(int n, base::Random& random);

}  // namespace vexo::scene::game::model
