// Draws every picture of Kubrix3 that its description names, checks the set's rules and writes
// the embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "program3/description/Kubrix3Description.h"
#include "shell/pictureset/DescribedPictureSet.h"

int main(int argc, char** argv) {
    return kubrix::PictureToolMain(argc, argv, kubrix::program3::Kubrix3Description(),
                                   "kubrix::Kubrix3Pictures",
                                   "program3/pictures/Kubrix3Pictures.h");
}
