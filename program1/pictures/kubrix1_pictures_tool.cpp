// Draws every picture of Kubrix1 from its catalogue, checks the set's rules and writes the
// embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "Kubrix1Set.h"

#include <Kubrix1Exercises.h>
#include <PictureSetTool.h>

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
        {"kubrix::Kubrix1Pictures", kubrix::program1::kRules,
         [](const std::vector<kubrix::drawing::Body>& bodies) {
             return kubrix::program1::BuildKubrix1Set(bodies, Rows(kubrix::ViewIndexTableL),
                                                      Rows(kubrix::ViewIndexTableS));
         }});
}
