#pragma once

#include "engine/rules/Random.h"

#include <utility>
#include <vector>

namespace kubrix::worksheet {

// Moves `count` random elements to the front, each draw uniform over what is left.
template <class T>
void ShuffleFront(std::vector<T>& items, std::size_t count, IRandomSource& random) {
    for (std::size_t i = 0; i < count && i + 1 < items.size(); ++i) {
        const auto left = static_cast<int>(items.size() - i);
        std::swap(items[i], items[i + static_cast<std::size_t>(random.Draw(left) - 1)]);
    }
}

} // namespace kubrix::worksheet
