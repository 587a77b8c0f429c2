// Draws every picture of Kubrix1 from its catalogue, checks the set's rules and writes the
// embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "drawing/pictureset/PictureSetTool.h"
#include "program1/description/Kubrix1Exercises.h"
#include "program1/pictures/Kubrix1Set.h"

namespace {

kubrix::program1::TIndexRows Rows(std::span<const kubrix::TViewIndexRow> table) {
    kubrix::program1::TIndexRows rows;
    for (const kubrix::TViewIndexRow& row : table) {
        rows.push_back({row.Aufriss, row.Grundriss});
    }
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    return kubrix::drawing::PictureSetToolMain(
        argc, argv,
        {"kubrix::Kubrix1Pictures", "program1/pictures/Kubrix1Pictures.h", kubrix::program1::kRules,
         [](const std::vector<kubrix::drawing::TBody>& bodies) {
             return kubrix::program1::BuildKubrix1Set(bodies, Rows(kubrix::ViewIndexTableL),
                                                      Rows(kubrix::ViewIndexTableS));
         }});
}
