#include "worksheet/plan/Tasks.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kubrix::worksheet {

namespace {

// Moves `count` random elements to the front, each draw uniform over what is left.
template <class T>
void ShuffleFront(std::vector<T>& items, std::size_t count, IRandomSource& random) {
    for (std::size_t i = 0; i < count && i + 1 < items.size(); ++i) {
        const auto left = static_cast<int>(items.size() - i);
        std::swap(items[i], items[i + static_cast<std::size_t>(random.Draw(left) - 1)]);
    }
}

int SharedViews(const TSheetExercise& normalriss, int a, int b) {
    int shared = 0;
    for (const TSelector& strip : normalriss.Setup->Config.Selectors) {
        shared += strip.CorrectIndex(a) == strip.CorrectIndex(b) ? 1 : 0;
    }
    return shared;
}

TTask FrontalrissTask(const TSheetOptions& options, int body, IRandomSource& random) {
    const TSheetExercise exercise =
        FindExercise(options.Program, TTaskKind::Frontalriss, options.Difficulty);
    const TSheetExercise normalriss =
        FindExercise(options.Program, TTaskKind::Normalriss, options.Difficulty);
    std::vector<int> offered = NearMisses(normalriss, body, kChoiceCount - 1, random);
    offered.push_back(body);
    ShuffleFront(offered, offered.size(), random);

    TTask task;
    task.Body = body;
    task.Given = GivenPanel(exercise, body);
    const TSelector& strip = exercise.Setup->Config.Selectors.front();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        task.Choices.push_back(CandidatePanel(exercise, 0, strip.CorrectIndex(offered[i])));
        if (offered[i] == body) {
            task.RightChoice = static_cast<int>(i) + 1;
        }
    }
    return task;
}

TTask NormalrissTask(const TSheetOptions& options, int body) {
    const TSheetExercise exercise =
        FindExercise(options.Program, TTaskKind::Normalriss, options.Difficulty);
    TTask task;
    task.Body = body;
    task.Given = GivenPanel(exercise, body);
    task.Work = EmptySheetPanel(exercise);
    task.Solution = SolvedSheetPanel(exercise, body);
    return task;
}

} // namespace

std::vector<int> DrawBodies(int bodies, int count, IRandomSource& random) {
    std::vector<int> all(static_cast<std::size_t>(bodies));
    std::iota(all.begin(), all.end(), 1);
    const auto wanted = static_cast<std::size_t>(count);
    ShuffleFront(all, wanted, random);
    all.resize(wanted);
    return all;
}

std::vector<int> NearMisses(const TSheetExercise& normalriss, int body, int count,
                            IRandomSource& random) {
    std::vector<int> others;
    for (int other = 1; other <= normalriss.Setup->Config.BodyCount; ++other) {
        if (other != body) {
            others.push_back(other);
        }
    }
    ShuffleFront(others, others.size(), random);
    std::stable_sort(others.begin(), others.end(), [&](int a, int b) {
        return SharedViews(normalriss, body, a) > SharedViews(normalriss, body, b);
    });
    others.resize(std::min(others.size(), static_cast<std::size_t>(count)));
    return others;
}

std::vector<TTask> MakeTasks(const TSheetOptions& options, IRandomSource& random) {
    std::vector<TTask> tasks;
    for (const int body :
         DrawBodies(BodyCount(options.Program, options.Difficulty), options.Count, random)) {
        tasks.push_back(options.Task == TTaskKind::Frontalriss
                            ? FrontalrissTask(options, body, random)
                            : NormalrissTask(options, body));
        tasks.back().Number = static_cast<int>(tasks.size());
    }
    return tasks;
}

} // namespace kubrix::worksheet
