// Draws every picture of Kubrix3 from its catalogue, checks the set's rules against the
// acceptance tables of the exercises and writes the embedded pictures (see
// drawing/pictureset/PictureSetTool.h for the command line).
#include "drawing/pictureset/PictureSetTool.h"
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3PictureSet.h"

int main(int argc, char** argv) {
    return kubrix::drawing::PictureSetToolMain(
        argc, argv,
        {"kubrix::Kubrix3Pictures", "program3/pictures/Kubrix3Pictures.h", kubrix::program3::kRules,
         [](const std::vector<kubrix::drawing::TBody>& catalogue) {
             return kubrix::program3::BuildKubrix3PictureSet(
                 catalogue, kubrix::program3::Kubrix3Description());
         }});
}
