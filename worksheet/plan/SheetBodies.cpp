/*
 * Joins the built-in catalogue texts with the program descriptions to give the bodies of each
 * level. The first call of LevelBodies reads every level that ProgramLevels lists into one map,
 * and later calls just look up in it. For each level ReadLevel takes the names, their order and
 * the drawing style from the description, and the shapes from the parsed catalogue.
 */
#include "worksheet/plan/SheetBodies.h"

#include "drawing/geometry/Catalogue.h"
#include "programs/Programs.h"
#include "worksheet/plan/SheetExercise.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kubrix::worksheet {

namespace {

std::string_view CatalogueOf(int program) {
    for (const TEmbeddedCatalogue& catalogue : EmbeddedCatalogues()) {
        if (catalogue.Program == program) {
            return catalogue.Text;
        }
    }
    throw std::logic_error("the worksheets carry no catalogue of program " +
                           std::to_string(program));
}

// The program's bodies of the level as its description names them, drawn as its pictures draw
// their Frontalriss; the worksheets' tests compare every Frontalriss drawn from here with the
// picture the program embeds.
TLevelBodies ReadLevel(int program, int difficulty) {
    const std::vector<TLevel>& levels = DescriptionOf(program).Levels;
    // The result is dereferenced at once, so the difficulty must be one the description has; the
    // caller takes its pairs from ProgramLevels.
    const TLevel& described = *std::find_if(levels.begin(), levels.end(), [&](const TLevel& level) {
        return level.Difficulty == difficulty;
    });
    const TViewStyle& style = described.Styles.at(TViewKind::vkFrontalriss);
    std::istringstream text{std::string(CatalogueOf(program))};
    std::map<std::string, drawing::TBody> byName;
    for (drawing::TBody& body :
         drawing::ParseCatalogue(text, "program" + std::to_string(program) + "/bodies.txt")) {
        // The key is copied before the body is moved from. Of two bodies with one name the first
        // stays.
        byName.emplace(body.Name, std::move(body));
    }
    TLevelBodies level;
    level.Drawing = {style.UnitPx, style.ObliqueDx, style.ObliqueDy};
    // The description's order, not the catalogue's, fixes which body is number k.
    for (const std::string& name : described.Bodies) {
        const auto found = byName.find(name);
        if (found == byName.end()) {
            throw std::logic_error("the catalogue of program " + std::to_string(program) +
                                   " has no body " + name);
        }
        const drawing::TBody& body = found->second;
        const drawing::TCellBox box = drawing::OccupiedBox(body);
        // Each axis has its own maximum: bodies of 3x1x2 and 1x3x2 cells give 3, 3, 2, a box
        // neither of them fills.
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
    // Sorted, the kinds no longer depend on which body brought them in first.
    std::sort(level.Kinds.begin(), level.Kinds.end());
    return level;
}

} // namespace

const TLevelBodies& LevelBodies(int program, int difficulty) {
    // Read once, on first use; the language makes that safe across threads.
    static const std::map<std::pair<int, int>, TLevelBodies> levels = [] {
        std::map<std::pair<int, int>, TLevelBodies> read;
        // These names hide the function's parameters: all levels are read, whichever is asked for
        // first.
        for (const auto [program, difficulty] : ProgramLevels()) {
            read.emplace(std::pair(program, difficulty), ReadLevel(program, difficulty));
        }
        return read;
    }();
    const auto found = levels.find({program, difficulty});
    if (found == levels.end()) {
        throw std::invalid_argument("no level " + std::to_string(program) + "/" +
                                    std::to_string(difficulty));
    }
    return found->second;
}

} // namespace kubrix::worksheet
