// Draws every picture of Kubrix2 from its catalogue, checks the set's rules and writes the
// embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "drawing/pictureset/PictureSetTool.h"
#include "program2/pictures/Kubrix2PictureSet.h"

int main(int argc, char** argv) {
    return kubrix::drawing::PictureSetToolMain(
        argc, argv,
        {"kubrix::Kubrix2Pictures", "program2/pictures/Kubrix2Pictures.h", kubrix::program2::kRules,
         kubrix::program2::BuildKubrix2PictureSet});
}
