#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/SetRules.h"

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace kubrix::drawing {

// What a program adds to the generic tool: how its set is drawn from its catalogue, the rules'
// parameters and the name of the generated function.
struct TPictureSetProgram {
    std::string FunctionName; // e.g. "kubrix::Kubrix2Pictures"
    std::string Header;       // declares it, e.g. "program2/pictures/Kubrix2Pictures.h"
    TSetRules Rules;
    std::function<TPictureSet(const std::vector<TBody>&)> Build;
};

// Command line: --catalogue FILE [--check] [--source OUT.cpp] [--export DIR], file names in UTF-8
// (PictureSetToolMain reads them so on Windows too).
// Draws the set from the catalogue and always checks every rule (--check alone writes nothing);
// each broken rule is reported on `err` as "PICTURE: RULE: what is wrong", catalogue errors as
// "FILE:LINE: body NAME: ...". The source (the pictures embedded as C++) is written only when every
// rule holds; --export writes DIR/<WindowClass>/<Name>.bmp even for a broken set, so that it can be
// looked at. Returns 0 when every rule holds, 1 when the catalogue or a rule fails, 2 for a usage
// error.
int RunPictureSetTool(std::span<const std::string> args, const TPictureSetProgram& program,
                      std::ostream& out, std::ostream& err);

int PictureSetToolMain(int argc, char** argv, const TPictureSetProgram& program);

} // namespace kubrix::drawing
