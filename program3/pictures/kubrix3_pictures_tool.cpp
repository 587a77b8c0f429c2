// Draws every picture of Kubrix3 from its catalogue, checks the set's rules against the
// acceptance tables of the exercises and writes the embedded pictures (see
// drawing/pictureset/PictureSetTool.h for the command line).
#include "Kubrix3PictureSet.h"

#include <Kubrix3Exercises.h>
#include <PictureSetTool.h>

int main(int argc, char** argv) {
    return kubrix::drawing::PictureSetToolMain(
        argc, argv,
        {"kubrix::Kubrix3Pictures", kubrix::program3::kRules,
         [](const std::vector<kubrix::drawing::Body>& catalogue) {
             return kubrix::program3::BuildKubrix3PictureSet(catalogue, kubrix::Kubrix3Exercises());
         }});
}
