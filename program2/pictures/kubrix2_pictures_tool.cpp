// Draws every picture of Kubrix2 from its catalogue, checks the set's rules and writes the
// embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "Kubrix2PictureSet.h"

#include <PictureSetTool.h>

int main(int argc, char** argv) {
    return kubrix::drawing::PictureSetToolMain(argc, argv,
                                               {"kubrix::Kubrix2Pictures", kubrix::program2::kRules,
                                                kubrix::program2::BuildKubrix2PictureSet});
}
