// The panels of a sheet drawn from the programs' bodies: views in the programs' arrangement on a
// grid of cube edges, the corner a Frontalriss is drawn in, and the near misses offered beside the
// right Frontalriss.
#include "drawing/geometry/Catalogue.h"
#include "worksheet/plan/BodyViews.h"
#include "worksheet/plan/NearMiss.h"
#include "worksheet/plan/Tasks.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace kubrix;
using namespace kubrix::worksheet;

namespace {

const std::vector<TProgramLevel> kLevels = ProgramLevels();

struct TBox {
    double Left = 1e9;
    double Top = 1e9;
    double Right = -1e9;
    double Bottom = -1e9;
    void Add(double x, double y) {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
        Right = std::max(Right, x);
        Bottom = std::max(Bottom, y);
    }
};

bool IsEdge(const TPanelLine& line) {
    return line.Ink == TInk::Visible || line.Ink == TInk::Hidden;
}

bool Whole(double value) {
    return value == std::floor(value);
}

// In the solved frame of every body, each view stands in its quadrant one cube edge from the axes,
// on whole cube edges: the Aufriss above the Grundriss with the same columns, the Kreuzriss beside
// the Aufriss with the same rows.
TEST(ViewsPanel, PlacesEachViewOnTheGridInTheProgramsArrangement) {
    const std::vector<TViewKind> views{TViewKind::vkAufriss, TViewKind::vkGrundriss,
                                       TViewKind::vkKreuzriss};
    for (const auto& [program, difficulty] : kLevels) {
        const TLevelBodies& level = LevelBodies(program, difficulty);
        const TViewsFrame frame = ViewsFrameFor(level.Extents, views);
        ASSERT_TRUE(frame.AxisColumn.has_value());
        const double row = frame.AxisRow;
        const double column = *frame.AxisColumn;
        for (const drawing::TBody& body : level.Bodies) {
            SCOPED_TRACE(body.Name);
            const TPanel panel = ViewsPanel(frame, level, &body, true);
            std::map<TViewKind, TBox> boxes;
            for (const TPanelLine& line : panel.Lines) {
                if (!IsEdge(line)) {
                    continue;
                }
                const double x = (line.X1 + line.X2) / 2;
                const double y = (line.Y1 + line.Y2) / 2;
                const TViewKind kind = y > row      ? TViewKind::vkGrundriss
                                       : x > column ? TViewKind::vkKreuzriss
                                                    : TViewKind::vkAufriss;
                boxes[kind].Add(line.X1, line.Y1);
                boxes[kind].Add(line.X2, line.Y2);
            }
            ASSERT_EQ(boxes.size(), 3u);
            const TBox& a = boxes[TViewKind::vkAufriss];
            const TBox& g = boxes[TViewKind::vkGrundriss];
            const TBox& k = boxes[TViewKind::vkKreuzriss];
            for (const TBox& box : {a, g, k}) {
                EXPECT_TRUE(Whole(box.Left) && Whole(box.Top) && Whole(box.Right) &&
                            Whole(box.Bottom));
                EXPECT_GE(box.Left, 1);
                EXPECT_GE(box.Top, 1);
                EXPECT_LE(box.Right, panel.Width - 1);
                EXPECT_LE(box.Bottom, panel.Height - 1);
            }
            EXPECT_EQ(a.Right, column - 1);
            EXPECT_EQ(a.Bottom, row - 1);
            EXPECT_EQ(g.Top, row + 1);
            EXPECT_EQ(k.Left, column + 1);
            EXPECT_EQ(std::pair(a.Left, a.Right), std::pair(g.Left, g.Right));
            EXPECT_EQ(std::pair(a.Top, a.Bottom), std::pair(k.Top, k.Bottom));
            // The Grundriss is as deep as the Kreuzriss is wide.
            EXPECT_EQ(g.Bottom - g.Top, k.Right - k.Left);
        }
    }
}

// The frame without a Kreuzriss has no vertical axis; the grid's squares are cube edges over the
// whole frame, the axis on one of its lines; the labels name the views above and below.
TEST(ViewsPanel, EmptyFrameHasItsGridAxisAndLabels) {
    const TLevelBodies& level = LevelBodies(1, 1);
    const TViewsFrame frame =
        ViewsFrameFor(level.Extents, {TViewKind::vkAufriss, TViewKind::vkGrundriss});
    EXPECT_FALSE(frame.AxisColumn.has_value());
    EXPECT_EQ(frame.Width, level.Extents.X + 2);
    EXPECT_EQ(frame.Height, level.Extents.Z + level.Extents.Y + 4);
    const TPanel panel = ViewsPanel(frame, level, nullptr, true);
    int grid = 0;
    int axes = 0;
    for (const TPanelLine& line : panel.Lines) {
        EXPECT_FALSE(IsEdge(line));
        grid += line.Ink == TInk::Grid;
        if (line.Ink == TInk::Axis) {
            ++axes;
            EXPECT_EQ(line.Y1, frame.AxisRow);
            EXPECT_EQ(line.Y2, frame.AxisRow);
        }
    }
    EXPECT_EQ(grid, (frame.Width - 1) + (frame.Height - 1));
    EXPECT_EQ(axes, 1);
    EXPECT_EQ(panel.Labels,
              (std::vector<TPanelLabel>{{"Aufriss", 0, false}, {"Grundriss", 0, true}}));
}

TLevelBodies OneCubeLevel(int obliqueDx) {
    std::istringstream text("body C\nlayer 1\n  ##\nend\n");
    TLevelBodies level;
    level.Bodies = drawing::ParseCatalogue(text, "cube");
    level.Drawing = {20, obliqueDx, 10};
    level.Extents = {3, 2, 2};
    level.Kinds = {drawing::TCell::Cube};
    return level;
}

// A cube stands in the corner: on the floor, against the back wall and against the side wall
// behind it (left when depth recedes to the right, right when it recedes to the left): every
// corner of its Frontalriss is the corner's point of that vertex, and the drawing holds the
// corner's grid around it.
TEST(CornerPanel, PutsTheBodyOnTheFloorAgainstBothWalls) {
    for (const int dx : {10, -10}) {
        const TLevelBodies level = OneCubeLevel(dx);
        const TCorner corner = CornerOf(level);
        const double x0 = dx > 0 ? 0 : level.Extents.X - 1;
        const double y0 = level.Extents.Y - 1;
        std::vector<std::pair<double, double>> vertices;
        for (const double x : {x0, x0 + 1}) {
            for (const double y : {y0, y0 + 1}) {
                for (const double z : {0.0, 1.0}) {
                    vertices.push_back(corner.At(x, y, z));
                }
            }
        }
        const TPanel panel = CornerPanel(level, &level.Bodies.front());
        const TPanel empty = CornerPanel(level, nullptr);
        int edges = 0;
        for (const TPanelLine& line : panel.Lines) {
            if (!IsEdge(line)) {
                continue;
            }
            ++edges;
            for (const auto& end : {std::pair{line.X1, line.Y1}, std::pair{line.X2, line.Y2}}) {
                EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(),
                                        [&](const auto& v) {
                                            return std::abs(v.first - end.first) < 1e-9 &&
                                                   std::abs(v.second - end.second) < 1e-9;
                                        }))
                    << "dx " << dx << ": " << end.first << ", " << end.second;
            }
        }
        EXPECT_EQ(edges, 12); // a cube's twelve edges, three of them hidden
        EXPECT_EQ(panel.Lines.size(), empty.Lines.size() + 12);
        // The room fits its frame with a cube edge to spare, and its floor's back left corner is
        // where the back wall and the side wall meet.
        for (const double x : {0.0, double(level.Extents.X)}) {
            for (const double y : {0.0, double(level.Extents.Y)}) {
                for (const double z : {0.0, double(level.Extents.Z)}) {
                    const auto [px, py] = corner.At(x, y, z);
                    EXPECT_GE(px, 1.0 - 1e-9);
                    EXPECT_LE(px, corner.Width - 1 + 1e-9);
                    EXPECT_GE(py, 1.0 - 1e-9);
                    EXPECT_LE(py, corner.Height - 1 + 1e-9);
                }
            }
        }
    }
}

const drawing::TBody& FindBody(const TLevelBodies& level, const std::string& name) {
    return *std::find_if(level.Bodies.begin(), level.Bodies.end(),
                         [&](const drawing::TBody& b) { return b.Name == name; });
}

// How many halves of a cube the body holds: a ramp is half a cube.
int Halves(const drawing::TBody& body) {
    int halves = 0;
    for (const drawing::TCell cell : body.Cells) {
        halves += cell == drawing::TCell::Empty ? 0 : cell == drawing::TCell::Cube ? 2 : 1;
    }
    return halves;
}

// Cells that differ between two bodies of one grid size.
int ChangedCells(const drawing::TBody& a, const drawing::TBody& b) {
    int changed = 0;
    for (std::size_t i = 0; i < a.Cells.size(); ++i) {
        changed += a.Cells[i] != b.Cells[i];
    }
    return changed;
}

int SharedViews(const drawing::TBody& a, const drawing::TBody& b,
                const std::vector<TViewKind>& views, const TLevelDrawing& drawing) {
    int shared = 0;
    for (const TViewKind kind : views) {
        shared += DrawView(a, kind, drawing).Lines == DrawView(b, kind, drawing).Lines;
    }
    return shared;
}

// For every body of every level: three wrong choices, each showing at least one given view
// otherwise than the body and a Frontalriss that differs by a cube edge of pixels from every
// other choice; a changed body differs by one cube or half cube, added, taken or moved, or is
// one of its stretches. Kubrix2's bodies share no view, so all its wrong choices are changed
// bodies; Kubrix3 offers its own bodies that share views. Each shares a given view wherever three
// of the level's bodies and the body's stretches that do can be told apart by their Frontalrisse
// (once a random handful of near misses left most sharing none).
TEST(WrongChoices, DifferInAGivenViewAndInTheirFrontalriss) {
    for (const auto& [program, difficulty] : kLevels) {
        const TLevelBodies& level = LevelBodies(program, difficulty);
        const std::vector<TViewKind> views = TaskViews(TTaskKind::Frontalriss, program, difficulty);
        int ownBodies = 0;
        for (int body = 1; body <= static_cast<int>(level.Bodies.size()); ++body) {
            const drawing::TBody& right = level.Bodies[static_cast<std::size_t>(body - 1)];
            SCOPED_TRACE(right.Name);
            TMersenneRandom random(static_cast<std::uint32_t>(body));
            const std::vector<drawing::TBody> wrong = WrongChoices(level, views, body, 3, random);
            ASSERT_EQ(wrong.size(), 3u);
            const std::vector<drawing::TBody> stretches = Stretches(right, level);
            const TBodyView rightFrontalriss =
                DrawView(Padded(right), TViewKind::vkFrontalriss, level.Drawing);
            std::vector<TBodyView> frontalrisse{rightFrontalriss};
            int sharing = 0;
            for (const drawing::TBody& choice : wrong) {
                const int shared = SharedViews(choice, right, views, level.Drawing);
                EXPECT_LT(shared, static_cast<int>(views.size()));
                sharing += shared > 0;
                const bool changed = choice.Name == right.Name;
                ASSERT_EQ(choice.SizeX, (changed ? right : FindBody(level, choice.Name)).SizeX + 2);
                const bool stretch =
                    std::find(stretches.begin(), stretches.end(), choice) != stretches.end();
                if (changed && !stretch) {
                    const drawing::TBody padded = Padded(right);
                    const int cells = ChangedCells(choice, padded);
                    const int halves = std::abs(Halves(choice) - Halves(padded));
                    EXPECT_TRUE((cells == 1 && (halves == 1 || halves == 2)) ||
                                (cells == 2 && halves == 0))
                        << cells << " cells, " << halves << " halves";
                } else if (!changed) {
                    ++ownBodies;
                }
                if (program == 2) {
                    EXPECT_TRUE(changed);
                }
                const TBodyView frontalriss =
                    DrawView(choice, TViewKind::vkFrontalriss, level.Drawing);
                for (const TBodyView& other : frontalrisse) {
                    EXPECT_GE(DifferentPixels(frontalriss, other), level.Drawing.FrontalUnitPx);
                }
                frontalrisse.push_back(frontalriss);
            }
            std::vector<drawing::TBody> sharers;
            for (const drawing::TBody& other : level.Bodies) {
                if (other.Name != right.Name) {
                    sharers.push_back(Padded(other));
                }
            }
            sharers.insert(sharers.end(), stretches.begin(), stretches.end());
            std::vector<TBodyView> apart{rightFrontalriss};
            for (const drawing::TBody& sharer : sharers) {
                const int shared = SharedViews(sharer, right, views, level.Drawing);
                const TBodyView frontalriss =
                    DrawView(sharer, TViewKind::vkFrontalriss, level.Drawing);
                if (shared > 0 && shared < static_cast<int>(views.size()) &&
                    std::all_of(apart.begin(), apart.end(), [&](const TBodyView& other) {
                        return DifferentPixels(frontalriss, other) >= level.Drawing.FrontalUnitPx;
                    })) {
                    apart.push_back(frontalriss);
                }
            }
            EXPECT_GE(sharing, std::min<int>(3, static_cast<int>(apart.size()) - 1));
        }
        if (program == 3) {
            EXPECT_GT(ownBodies, 0);
        }
    }
}

// A stretch keeps the view along the axis it is stretched on, and only that one: it shares one
// of the three views with the body and shows the others otherwise; it is built of the level's
// cells, holds together and fits the level's frames.
TEST(Stretches, KeepTheViewAlongTheirAxisOnly) {
    const std::vector<TViewKind> all{TViewKind::vkAufriss, TViewKind::vkGrundriss,
                                     TViewKind::vkKreuzriss};
    for (const auto& [program, difficulty] : kLevels) {
        const TLevelBodies& level = LevelBodies(program, difficulty);
        int stretches = 0;
        bool room = false; // a body with room to grow in the level's frames
        for (const drawing::TBody& body : level.Bodies) {
            const drawing::TCellBox own = drawing::OccupiedBox(body);
            room = room || own.MaxX - own.MinX < level.Extents.X ||
                   own.MaxY - own.MinY < level.Extents.Y || own.MaxZ - own.MinZ < level.Extents.Z;
            for (const drawing::TBody& stretched : Stretches(body, level)) {
                SCOPED_TRACE(body.Name);
                ++stretches;
                EXPECT_EQ(SharedViews(stretched, body, all, level.Drawing), 1);
                EXPECT_EQ(drawing::BodyDefect(stretched), "");
                const drawing::TCellBox box = drawing::OccupiedBox(stretched);
                EXPECT_LE(box.MaxX - box.MinX, level.Extents.X);
                EXPECT_LE(box.MaxY - box.MinY, level.Extents.Y);
                EXPECT_LE(box.MaxZ - box.MinZ, level.Extents.Z);
                for (const drawing::TCell cell : stretched.Cells) {
                    EXPECT_TRUE(cell == drawing::TCell::Empty ||
                                std::find(level.Kinds.begin(), level.Kinds.end(), cell) !=
                                    level.Kinds.end());
                }
            }
        }
        EXPECT_TRUE(stretches > 0 || !room) << program << "/" << difficulty;
    }
}

// Every body's Frontalriss fits the level's Frontalriss frame with room around it.
TEST(FrontalrissPanel, HoldsEveryBodyOfTheLevel) {
    for (const auto& [program, difficulty] : kLevels) {
        const TLevelBodies& level = LevelBodies(program, difficulty);
        for (const drawing::TBody& body : level.Bodies) {
            const TPanel panel = FrontalrissPanel(level, body);
            TBox box;
            for (const TPanelLine& line : panel.Lines) {
                if (IsEdge(line)) {
                    box.Add(line.X1, line.Y1);
                    box.Add(line.X2, line.Y2);
                }
            }
            EXPECT_GE(box.Left, 0.5) << body.Name;
            EXPECT_GE(box.Top, 0.5) << body.Name;
            EXPECT_LE(box.Right, panel.Width - 0.5) << body.Name;
            EXPECT_LE(box.Bottom, panel.Height - 0.5) << body.Name;
        }
    }
}

} // namespace
