#pragma once

#include "drawing/geometry/Body.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace kubrix::drawing::testing {

// Whole cubes at the given cells, on a grid just large enough.
inline TBody Cubes(std::initializer_list<std::array<int, 3>> cells) {
    std::array<int, 3> size{0, 0, 0};
    for (const std::array<int, 3>& cell : cells) {
        for (int axis = 0; axis < 3; ++axis) {
            size[axis] = std::max(size[axis], cell[axis] + 1);
        }
    }
    TBody body = MakeBody("cubes", size[0], size[1], size[2]);
    for (const std::array<int, 3>& cell : cells) {
        body.Set(cell[0], cell[1], cell[2], TCell::Cube);
    }
    return body;
}

// Bodies for a start picture, the last one anywhere on its grid.
inline std::vector<TBody> StartPictureBodies() {
    return {Cubes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
            Cubes({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}}), Cubes({{5, 5, 5}})};
}

} // namespace kubrix::drawing::testing
