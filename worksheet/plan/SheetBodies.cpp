#include "worksheet/plan/SheetBodies.h"

#include "drawing/geometry/Catalogue.h"
#include "worksheet/plan/SheetExercise.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kubrix::worksheet {

namespace {

// Per program, its easy and its hard level, as its picture tool draws them; the worksheets'
// tests compare every Frontalriss drawn from here with the picture the program embeds.
constexpr std::array<std::array<TLevelDrawing, 2>, 3> kLevelDrawings{{
    {{{"L", 2, 22, 10, 10}, {"S", 2, 19, 9, 9}}},
    {{{"K2-L", 2, 19, 9, 9}, {"K2-S", 1, 19, 9, 9}}},
    {{{"K3-L", 2, 32, -12, 12}, {"K3-S", 2, 32, -12, 12}}},
}};

TLevelBodies ReadLevel(int program, int difficulty) {
    const TLevelDrawing& drawing = kLevelDrawings.at(static_cast<std::size_t>(program - 1))
                                       .at(static_cast<std::size_t>(difficulty - 1));
    std::istringstream text{
        std::string(EmbeddedCatalogues()[static_cast<std::size_t>(program - 1)])};
    std::map<std::string, drawing::TBody> byName;
    for (drawing::TBody& body :
         drawing::ParseCatalogue(text, "program" + std::to_string(program) + "/bodies.txt")) {
        byName.emplace(body.Name, std::move(body));
    }
    TLevelBodies level;
    level.Drawing = drawing;
    const int count = BodyCount(program, difficulty);
    for (int k = 1; k <= count; ++k) {
        const std::string name = PictureName(drawing.BodyPrefix, k, drawing.Digits);
        const auto found = byName.find(name);
        if (found == byName.end()) {
            throw std::logic_error("the catalogue of program " + std::to_string(program) +
                                   " has no body " + name);
        }
        const drawing::TBody& body = found->second;
        const drawing::TCellBox box = drawing::OccupiedBox(body);
        level.Extents.X = std::max(level.Extents.X, box.MaxX - box.MinX);
        level.Extents.Y = std::max(level.Extents.Y, box.MaxY - box.MinY);
        level.Extents.Z = std::max(level.Extents.Z, box.MaxZ - box.MinZ);
        for (const drawing::TCell cell : body.Cells) {
            if (cell != drawing::TCell::Empty &&
                std::find(level.Kinds.begin(), level.Kinds.end(), cell) == level.Kinds.end()) {
                level.Kinds.push_back(cell);
            }
        }
        level.Bodies.push_back(body);
    }
    std::sort(level.Kinds.begin(), level.Kinds.end());
    return level;
}

} // namespace

const TLevelBodies& LevelBodies(int program, int difficulty) {
    if (program < 1 || program > static_cast<int>(kLevelDrawings.size()) || difficulty < 1 ||
        difficulty > 2) {
        throw std::invalid_argument("no level " + std::to_string(program) + "/" +
                                    std::to_string(difficulty));
    }
    // Read once, on first use; the language makes that safe across threads.
    static const std::vector<TLevelBodies> levels = [] {
        std::vector<TLevelBodies> read;
        for (int p = 1; p <= static_cast<int>(kLevelDrawings.size()); ++p) {
            for (int d = 1; d <= 2; ++d) {
                read.push_back(ReadLevel(p, d));
            }
        }
        return read;
    }();
    return levels[static_cast<std::size_t>((program - 1) * 2 + difficulty - 1)];
}

} // namespace kubrix::worksheet
