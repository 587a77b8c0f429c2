#include "worksheet/plan/NearMiss.h"

#include "worksheet/plan/Shuffle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kubrix::worksheet {

namespace {

using drawing::TBody;
using drawing::TCell;

struct TCellAt {
    int X = 0;
    int Y = 0;
    int Z = 0;
};

// A change of one cell, or of two for a move.
struct TChange {
    std::vector<std::pair<TCellAt, TCell>> Cells;
};

bool IsRamp(TCell cell) {
    return cell == TCell::UF || cell == TCell::UB || cell == TCell::UL || cell == TCell::UR;
}

template <class TVisit> void EachCell(const TBody& body, TVisit&& visit) {
    for (int z = 0; z < body.SizeZ; ++z) {
        for (int y = 0; y < body.SizeY; ++y) {
            for (int x = 0; x < body.SizeX; ++x) {
                visit(TCellAt{x, y, z}, body.At(x, y, z));
            }
        }
    }
}

// An empty cell that touches the body by a face and stands on the ground or on a cube.
bool CanHold(const TBody& body, const TCellAt& at) {
    if (body.At(at.X, at.Y, at.Z) != TCell::Empty ||
        (at.Z > 0 && body.At(at.X, at.Y, at.Z - 1) != TCell::Cube)) {
        return false;
    }
    constexpr int kSides[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    return std::any_of(std::begin(kSides), std::end(kSides), [&](const int* d) {
        return body.At(at.X + d[0], at.Y + d[1], at.Z + d[2]) == TCell::Cube;
    });
}

bool Uncovered(const TBody& body, const TCellAt& at) {
    return body.At(at.X, at.Y, at.Z + 1) == TCell::Empty;
}

std::vector<TChange> SingleChanges(const TBody& body, const std::vector<TCell>& ramps) {
    std::vector<TChange> changes;
    EachCell(body, [&](const TCellAt& at, TCell cell) {
        if (cell == TCell::Empty) {
            if (CanHold(body, at)) {
                changes.push_back({{{at, TCell::Cube}}});
                for (const TCell ramp : ramps) {
                    changes.push_back({{{at, ramp}}});
                }
            }
            return;
        }
        if (!Uncovered(body, at)) {
            return;
        }
        changes.push_back({{{at, TCell::Empty}}});
        if (cell == TCell::Cube) {
            for (const TCell ramp : ramps) {
                changes.push_back({{{at, ramp}}});
            }
        } else if (IsRamp(cell)) {
            changes.push_back({{{at, TCell::Cube}}});
        }
    });
    return changes;
}

// A cube from the top slid along a row, a column or a stack to where it can rest: in the view
// along that line the body may look the same, which makes a near miss hard to tell apart.
std::vector<TChange> Slides(const TBody& body) {
    std::vector<TChange> slides;
    EachCell(body, [&](const TCellAt& from, TCell cell) {
        if (cell != TCell::Cube || !Uncovered(body, from)) {
            return;
        }
        const TBody without = drawing::WithCell(body, from.X, from.Y, from.Z, TCell::Empty);
        EachCell(without, [&](const TCellAt& to, TCell) {
            const int same = (to.X == from.X) + (to.Y == from.Y) + (to.Z == from.Z);
            if (same == 2 && CanHold(without, to)) {
                slides.push_back({{{from, TCell::Empty}, {to, TCell::Cube}}});
            }
        });
    });
    return slides;
}

bool WithinExtents(const TBody& body, const TExtents& extents) {
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    return box.MaxX - box.MinX <= extents.X && box.MaxY - box.MinY <= extents.Y &&
           box.MaxZ - box.MinZ <= extents.Z;
}

// The cell of `at` along an axis (0: x, 1: y, 2: z).
int& Along(TCellAt& at, int axis) {
    return axis == 0 ? at.X : axis == 1 ? at.Y : at.Z;
}

// The body with its layers across `axis` renumbered: layer k of the result is layer source(k).
template <class TSource> TBody Relayered(const TBody& body, int axis, TSource&& source) {
    TBody result = body;
    EachCell(body, [&](const TCellAt& at, TCell) {
        TCellAt from = at;
        Along(from, axis) = source(Along(from, axis));
        result.Set(at.X, at.Y, at.Z, body.At(from.X, from.Y, from.Z));
    });
    return result;
}

bool SameLayers(const TBody& body, int axis, int a, int b) {
    bool same = true;
    EachCell(body, [&](const TCellAt& at, TCell cell) {
        TCellAt other = at;
        if (Along(other, axis) == a) {
            Along(other, axis) = b;
            same = same && cell == body.At(other.X, other.Y, other.Z);
        }
    });
    return same;
}

// A layer with a slope rising along the axis: doubled or taken away, it changes the view along
// the axis too (and doubled upwards, a ramp would carry another).
bool SlopesAlong(const TBody& body, int axis, int layer) {
    bool slopes = false;
    EachCell(body, [&](TCellAt at, TCell cell) {
        slopes = slopes || (Along(at, axis) == layer &&
                            drawing::SlopeNormal(cell)[static_cast<std::size_t>(axis)] != 0);
    });
    return slopes;
}

// The body's first and last layer across `axis`, [first, end).
std::pair<int, int> Layers(const TBody& body, int axis) {
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    return axis == 0   ? std::pair{box.MinX, box.MaxX}
           : axis == 1 ? std::pair{box.MinY, box.MaxY}
                       : std::pair{box.MinZ, box.MaxZ};
}

} // namespace

TBody Padded(const TBody& body) {
    TBody padded = drawing::MakeBody(body.Name, body.SizeX + 2, body.SizeY + 2, body.SizeZ + 1);
    EachCell(body,
             [&](const TCellAt& at, TCell cell) { padded.Set(at.X + 1, at.Y + 1, at.Z, cell); });
    return padded;
}

void WalkVariants(const TBody& body, const TLevelBodies& level, IRandomSource& random,
                  const std::function<bool(const TBody& variant)>& take) {
    std::vector<TCell> ramps;
    std::copy_if(level.Kinds.begin(), level.Kinds.end(), std::back_inserter(ramps), IsRamp);
    const TBody padded = Padded(body);
    std::vector<TChange> changes = SingleChanges(padded, ramps);
    const std::vector<TChange> slides = Slides(padded);
    changes.insert(changes.end(), slides.begin(), slides.end());
    ShuffleFront(changes, changes.size(), random);
    for (const TChange& change : changes) {
        TBody variant = padded;
        for (const auto& [at, cell] : change.Cells) {
            variant.Set(at.X, at.Y, at.Z, cell);
        }
        if (drawing::BodyDefect(variant).empty() && WithinExtents(variant, level.Extents) &&
            !take(variant)) {
            return;
        }
    }
}

std::vector<TBody> Stretches(const TBody& body, const TLevelBodies& level) {
    const TBody padded = Padded(body);
    std::vector<TBody> stretches;
    const auto keep = [&](TBody stretched) {
        if (drawing::BodyDefect(stretched).empty() && WithinExtents(stretched, level.Extents) &&
            std::find(stretches.begin(), stretches.end(), stretched) == stretches.end()) {
            stretches.push_back(std::move(stretched));
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        // The padding leaves an empty layer at the far end for the doubled one to push into.
        const auto [first, end] = Layers(padded, axis);
        for (int layer = first; layer < end; ++layer) {
            if (SlopesAlong(padded, axis, layer)) {
                continue;
            }
            keep(Relayered(padded, axis, [layer](int k) { return k <= layer ? k : k - 1; }));
            if (layer + 1 < end && SameLayers(padded, axis, layer, layer + 1)) {
                keep(Relayered(padded, axis, [layer](int k) { return k < layer ? k : k + 1; }));
            }
        }
    }
    return stretches;
}

} // namespace kubrix::worksheet
