// Draws every picture of Kubrix2 that its description names, checks the set's rules and writes
// the embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "program2/description/Kubrix2Description.h"
#include "shell/pictureset/DescribedPictureSet.h"

int main(int argc, char** argv) {
    return kubrix::PictureToolMain(argc, argv, kubrix::program2::Kubrix2Description(),
                                   "kubrix::Kubrix2Pictures",
                                   "program2/pictures/Kubrix2Pictures.h");
}
