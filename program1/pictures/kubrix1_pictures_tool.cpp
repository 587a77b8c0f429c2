// Draws every picture of Kubrix1 that its description names, checks the set's rules and writes
// the embedded pictures (see drawing/pictureset/PictureSetTool.h for the command line).
#include "program1/description/Kubrix1Description.h"
#include "shell/pictureset/DescribedPictureSet.h"

int main(int argc, char** argv) {
    return kubrix::PictureToolMain(argc, argv, kubrix::program1::Kubrix1Description(),
                                   "kubrix::Kubrix1Pictures",
                                   "program1/pictures/Kubrix1Pictures.h");
}
