#pragma once

#include "programs/Programs.h"

#include <vector>

namespace kubrix::test {

// The configurations of every program, as the registry lists them.
inline std::vector<const TExerciseConfig*> AllExercises() {
    std::vector<const TExerciseConfig*> all;
    for (const TProgram& program : Programs()) {
        for (const TExerciseConfig* config : Exercises(program.Description())) {
            all.push_back(config);
        }
    }
    return all;
}

} // namespace kubrix::test
