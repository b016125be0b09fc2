/*
 * Shuffles by sorting pairs of key and number and then dropping the keys; n of zero or less gives
 * an empty list.
 */
#include "scenes/game/model/RandomOrder.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"

namespace vexo::scene::game::model {

std::vector<int> RandomOrder(int n, base::Random& random) {
    std::vector<std::pair<base::Key128, int>> keyed;
    // The clamp keeps a negative n from turning into a huge size_t.
    keyed.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) keyed.emplace_back(random.NextKey128(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

}  // namespace vexo::scene::game::model
