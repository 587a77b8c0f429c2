// What scripts/check-add-a-body reads of a build: every exercise's body count, and whether the
// pictures a body is shown with are embedded in its program.
//   kubrix_body_census               one line per exercise: program, window class, difficulty,
//                                    bodies
//   kubrix_body_census BODY...       for each body: the exercises that work it and each picture
//                                    its given controls and accepted candidates show; exits 1
//                                    when a body is in no level or a picture is missing or of
//                                    another size than its control
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/pictures/PictureCatalog.h"

#include <algorithm>
#include <iostream>
#include <string>

using namespace kubrix;

namespace {

const TPictureRef* PictureOf(const TExerciseSetup& setup, const std::string& control) {
    const auto found = std::find_if(setup.Pictures.begin(), setup.Pictures.end(),
                                    [&](const auto& entry) { return entry.first == control; });
    return found != setup.Pictures.end() ? &found->second : nullptr;
}

// The controls that show body k: its given pictures and the candidate it accepts in each strip.
std::vector<std::string> ControlsOf(const TExerciseSetup& setup, int k) {
    std::vector<std::string> controls = setup.Given.at(static_cast<std::size_t>(k - 1));
    for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
        const int accepted = setup.Config.Selectors.at(s).CorrectIndex(k);
        controls.push_back(setup.Strips[s].at(static_cast<std::size_t>(accepted - 1)));
    }
    return controls;
}

// Prints each picture that shows body k in this exercise; false when one is not embedded as
// its control needs it.
bool ShowsBody(const TExerciseWindowDescription& window, const TExerciseSetup& setup, int k,
               const TPictureCatalog& pictures) {
    bool found = true;
    for (const std::string& control : ControlsOf(setup, k)) {
        const TPictureRef* ref = PictureOf(setup, control);
        const QImage* picture = ref != nullptr ? pictures.Find(*ref) : nullptr;
        const TSize size = FindPlace(window, control).Size;
        // A store's picture is copied into a control it must fit; a window's own fills it.
        const bool fits =
            picture != nullptr &&
            (ref->WindowClass == window.WindowClass
                 ? picture->width() == size.Width && picture->height() == size.Height
                 : picture->width() <= size.Width && picture->height() <= size.Height);
        std::cout << "  " << window.WindowClass << '/' << control << ": "
                  << (ref != nullptr ? ToString(*ref) : std::string("no picture")) << ' '
                  << (fits ? "embedded" : "MISSING or of another size") << '\n';
        found = found && fits;
    }
    return found;
}

bool Census(const std::string& body) {
    bool known = false;
    bool found = true;
    for (const TProgram& program : Programs()) {
        const TProgramDescription& description = program.Description();
        const TPictureCatalog pictures(PicturesOf(program.Number));
        for (const TLevel& level : description.Levels) {
            const auto at = std::find(level.Bodies.begin(), level.Bodies.end(), body);
            if (at == level.Bodies.end()) {
                continue;
            }
            known = true;
            const int k = static_cast<int>(at - level.Bodies.begin()) + 1;
            for (const TExerciseWindowDescription& window : description.Windows) {
                for (const TExerciseSetup& setup : window.Setups) {
                    if (setup.Config.Difficulty != level.Difficulty) {
                        continue;
                    }
                    std::cout << body << ": Kubrix" << program.Number << ' ' << window.WindowClass
                              << " difficulty " << level.Difficulty << ", body " << k << " of "
                              << setup.Config.BodyCount << '\n';
                    found = ShowsBody(window, setup, k, pictures) && found;
                }
            }
        }
    }
    if (!known) {
        std::cout << body << ": in no program's levels\n";
    }
    return known && found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (const TProgram& program : Programs()) {
            for (const TExerciseConfig* config : Exercises(program.Description())) {
                std::cout << program.Number << ' ' << config->WindowClass << ' '
                          << config->Difficulty << ' ' << config->BodyCount << '\n';
            }
        }
        return 0;
    }
    bool found = true;
    for (int i = 1; i < argc; ++i) {
        found = Census(argv[i]) && found;
    }
    return found ? 0 : 1;
}
