#pragma once

#include "program1/description/Kubrix1Exercises.h"
#include "program2/description/Kubrix2Description.h"
#include "program3/description/Kubrix3Exercises.h"

#include <vector>

namespace kubrix::test {

// The twelve configurations of the three programs; needs the three exercise libraries.
inline std::vector<const TExerciseConfig*> AllExercises() {
    std::vector<const TExerciseConfig*> all;
    for (const auto* list : {&Kubrix1Exercises(), &Kubrix2Exercises(), &Kubrix3Exercises()}) {
        for (const TExerciseConfig& config : *list) {
            all.push_back(&config);
        }
    }
    return all;
}

inline const TExerciseConfig* FindExercise(int program, std::string_view windowClass,
                                           int difficulty) {
    switch (program) {
    case 1:
        return FindKubrix1Exercise(windowClass, difficulty);
    case 2:
        return FindKubrix2Exercise(windowClass);
    case 3:
        return FindKubrix3Exercise(windowClass);
    default:
        return nullptr;
    }
}

} // namespace kubrix::test
