#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/pictureset/PictureSet.h"
#include "shell/description/ProgramDescription.h"

#include <string>
#include <vector>

namespace kubrix {

// Every picture a program's description names, drawn from the program's catalogue, with the
// rules that tie them together, level by level:
// - each body's own views, drawn once and shown under every name the level gives them;
// - each candidate of the Normalriss exercise that is a picture of its own: the view of the
//   first body that accepts it, or of the near miss named after it when none does; every other
//   body that accepts it must show the same view, and no body may show a near miss's view;
// - the Frontalriss exercise's given pictures composed of the body's views on the Normalriss
//   window's frame: each must be that frame with the candidates the body accepts drawn in;
// - the frames, the arrow glyphs and the start picture.
// Candidates of one strip must differ clearly. Besides, every exercise's configuration must be
// sound, every control of an exercise must show a picture of the set, and every body of the
// catalogue must be shown.
drawing::TPictureSet BuildPictureSet(const TProgramDescription& program,
                                     const std::vector<drawing::TBody>& catalogue);

// The program's picture tool (see drawing/pictureset/PictureSetTool.h for its command line): the
// set as BuildPictureSet draws it, embedded as `functionName`, declared in `header`.
int PictureToolMain(int argc, char** argv, const TProgramDescription& program,
                    const std::string& functionName, const std::string& header);

} // namespace kubrix
