#include "worksheet/plan/Tasks.h"

#include "worksheet/plan/BodyViews.h"
#include "worksheet/plan/NearMiss.h"
#include "worksheet/plan/Shuffle.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace kubrix::worksheet {

namespace {

using drawing::TBody;

// Changed bodies looked at before the best of them are taken: enough to find near misses that
// keep all but one of the given views, few enough to make a sheet of 28 tasks in moments.
constexpr int kVariantsLooked = 20;

// The places a view sees something, from the corner of the body's box: the columns along the
// line of sight that hold a cell.
std::set<std::pair<int, int>> Shadow(const TBody& body, TViewKind kind) {
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    std::set<std::pair<int, int>> shadow;
    for (int z = box.MinZ; z < box.MaxZ; ++z) {
        for (int y = box.MinY; y < box.MaxY; ++y) {
            for (int x = box.MinX; x < box.MaxX; ++x) {
                if (body.At(x, y, z) == drawing::TCell::Empty) {
                    continue;
                }
                const int dx = x - box.MinX;
                const int dy = y - box.MinY;
                const int dz = z - box.MinZ;
                shadow.insert(kind == TViewKind::vkGrundriss   ? std::pair{dx, dy}
                              : kind == TViewKind::vkKreuzriss ? std::pair{dy, dz}
                                                               : std::pair{dx, dz});
            }
        }
    }
    return shadow;
}

// A candidate for a wrong choice: its body and how many given views it shares.
struct TCandidate {
    TBody Body;
    int Shared = 0;
};

// Every body it is given is padded (Padded), as the near misses are, so that their Frontalrisse
// line up by their grids.
class TChoiceFinder {
public:
    TChoiceFinder(const TLevelBodies& level, const std::vector<TViewKind>& views,
                  const TBody& right)
        : level_(level), views_(views) {
        for (const TViewKind kind : views) {
            rightViews_.push_back(DrawView(right, kind, level.Drawing).Lines);
            rightShadows_.push_back(Shadow(right, kind));
        }
        chosen_.push_back(FrontalrissOf(right));
    }

    TCandidate Look(const TBody& body) const {
        int shared = 0;
        for (std::size_t v = 0; v < views_.size(); ++v) {
            // Drawing is slow; a view whose shadow differs differs.
            shared += Shadow(body, views_[v]) == rightShadows_[v] &&
                      DrawView(body, views_[v], level_.Drawing).Lines == rightViews_[v];
        }
        return {body, shared};
    }

    // Shares some but not every given view.
    bool NearMiss(const TCandidate& candidate) const {
        return candidate.Shared > 0 && candidate.Shared < static_cast<int>(views_.size());
    }
    bool Ambiguous(const TCandidate& candidate) const {
        return candidate.Shared == static_cast<int>(views_.size());
    }
    int MostShared() const { return static_cast<int>(views_.size()) - 1; }

    // Takes the candidate when its Frontalriss differs clearly from those chosen.
    bool Take(const TCandidate& candidate) {
        TBodyView frontalriss = FrontalrissOf(candidate.Body);
        for (const TBodyView& other : chosen_) {
            if (DifferentPixels(frontalriss, other) < level_.Drawing.FrontalUnitPx) {
                return false;
            }
        }
        chosen_.push_back(std::move(frontalriss));
        bodies_.push_back(candidate.Body);
        return true;
    }
    const std::vector<TBody>& Bodies() const { return bodies_; }

private:
    TBodyView FrontalrissOf(const TBody& body) const {
        return DrawView(body, TViewKind::vkFrontalriss, level_.Drawing);
    }

    const TLevelBodies& level_;
    const std::vector<TViewKind>& views_;
    std::vector<std::vector<drawing::TLine2>> rightViews_;
    std::vector<std::set<std::pair<int, int>>> rightShadows_;
    std::vector<TBodyView> chosen_;
    std::vector<TBody> bodies_;
};

void TakeBest(TChoiceFinder& finder, std::vector<TCandidate>& candidates, std::size_t count) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Shared > b.Shared; });
    for (const TCandidate& candidate : candidates) {
        if (finder.Bodies().size() == count) {
            return;
        }
        finder.Take(candidate);
    }
}

int PointsFor(TTaskKind task, const std::vector<TViewKind>& views) {
    switch (task) {
    case TTaskKind::Frontalriss:
        return 1;
    case TTaskKind::Normalriss:
        return static_cast<int>(views.size()); // one for each view drawn
    case TTaskKind::FrontalrissZeichnen:
        return 3;
    }
    return 0;
}

// The task about body `number`; without a random source its choices are the body itself four
// times, which has the size of every task of the level.
TTask MakeTask(const TSheetOptions& options, const TLevelBodies& level,
               const std::vector<TViewKind>& views, int number, IRandomSource* random) {
    const TBody& body = level.Bodies.at(static_cast<std::size_t>(number - 1));
    TTask task;
    task.Body = number;
    task.Points = PointsFor(options.Task, views);
    switch (options.Task) {
    case TTaskKind::Frontalriss: {
        task.Given = ViewsPanel(ViewsFrameFor(level.Extents, views), level, &body, false);
        task.ChoiceBodies.assign(kChoiceCount - 1, body);
        task.RightChoice = kChoiceCount;
        if (random != nullptr) {
            task.ChoiceBodies = WrongChoices(level, views, number, kChoiceCount - 1, *random);
            ShuffleFront(task.ChoiceBodies, task.ChoiceBodies.size(), *random);
            task.RightChoice = random->Draw(static_cast<int>(task.ChoiceBodies.size()) + 1);
        }
        task.ChoiceBodies.insert(task.ChoiceBodies.begin() + (task.RightChoice - 1), body);
        for (const TBody& choice : task.ChoiceBodies) {
            task.Choices.push_back(FrontalrissPanel(level, choice));
        }
        break;
    }
    case TTaskKind::Normalriss: {
        const TViewsFrame frame = ViewsFrameFor(level.Extents, views);
        task.Given = FrontalrissPanel(level, body);
        task.Work = ViewsPanel(frame, level, nullptr, true);
        task.Solution = ViewsPanel(frame, level, &body, true);
        break;
    }
    case TTaskKind::FrontalrissZeichnen:
        task.Given = ViewsPanel(ViewsFrameFor(level.Extents, views), level, &body, false);
        task.Work = CornerPanel(level, nullptr);
        task.Solution = CornerPanel(level, &body);
        break;
    }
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

std::vector<std::vector<int>> GroupBodies(int bodies, int count, int groups,
                                          IRandomSource& random) {
    const std::vector<int> order = DrawBodies(bodies, bodies, random);
    std::vector<std::vector<int>> drawn(static_cast<std::size_t>(groups));
    for (std::size_t g = 0; g < drawn.size(); ++g) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            drawn[g].push_back(order[(g * static_cast<std::size_t>(count) + i) % order.size()]);
        }
        // Groups that share bodies get them in another order.
        ShuffleFront(drawn[g], drawn[g].size(), random);
    }
    return drawn;
}

std::vector<TViewKind> TaskViews(TTaskKind task, int program, int difficulty) {
    if (task == TTaskKind::FrontalrissZeichnen) {
        return {TViewKind::vkAufriss, TViewKind::vkGrundriss, TViewKind::vkKreuzriss};
    }
    const TSheetExercise exercise = FindExercise(program, task, difficulty);
    std::vector<TViewKind> listed;
    if (task == TTaskKind::Normalriss) {
        for (const TSelector& strip : exercise.Setup->Config.Selectors) {
            listed.push_back(strip.ViewKind);
        }
    } else {
        for (const std::vector<TViewKind>& picture : exercise.Window->GivenViews) {
            listed.insert(listed.end(), picture.begin(), picture.end());
        }
    }
    std::vector<TViewKind> views;
    for (const TViewKind kind :
         {TViewKind::vkAufriss, TViewKind::vkGrundriss, TViewKind::vkKreuzriss}) {
        if (std::find(listed.begin(), listed.end(), kind) != listed.end()) {
            views.push_back(kind);
        }
    }
    return views;
}

std::vector<TBody> WrongChoices(const TLevelBodies& level, const std::vector<TViewKind>& views,
                                int body, int count, IRandomSource& random) {
    const TBody& right = level.Bodies.at(static_cast<std::size_t>(body - 1));
    const auto wanted = static_cast<std::size_t>(count);
    TChoiceFinder finder(level, views, Padded(right));

    std::vector<int> others;
    for (int other = 1; other <= static_cast<int>(level.Bodies.size()); ++other) {
        if (other != body) {
            others.push_back(other);
        }
    }
    ShuffleFront(others, others.size(), random);
    std::vector<TCandidate> alike;
    std::vector<TCandidate> unlike;
    for (const int other : others) {
        TCandidate candidate =
            finder.Look(Padded(level.Bodies[static_cast<std::size_t>(other - 1)]));
        if (!finder.Ambiguous(candidate)) {
            (finder.NearMiss(candidate) ? alike : unlike).push_back(std::move(candidate));
        }
    }
    TakeBest(finder, alike, wanted);

    std::vector<TCandidate> changed;
    int looked = 0;
    int best = 0;
    WalkVariants(right, level, random, [&](const TBody& variant) {
        TCandidate candidate = finder.Look(variant);
        if (!finder.Ambiguous(candidate)) {
            best += candidate.Shared == finder.MostShared() ? 1 : 0;
            changed.push_back(std::move(candidate));
        }
        // Enough of the best kind, with some to spare for look-alikes among them.
        return ++looked < kVariantsLooked &&
               static_cast<std::size_t>(best) < 2 * (wanted - finder.Bodies().size());
    });
    TakeBest(finder, changed, wanted);
    // A body too small to change gets the level's other bodies.
    TakeBest(finder, unlike, wanted);
    return finder.Bodies();
}

std::vector<TTask> MakeTasks(const TSheetOptions& options, std::span<const int> bodies,
                             IRandomSource& random) {
    const TLevelBodies& level = LevelBodies(options.Program, options.Difficulty);
    const std::vector<TViewKind> views =
        TaskViews(options.Task, options.Program, options.Difficulty);
    std::vector<TTask> tasks;
    for (const int body : bodies) {
        tasks.push_back(MakeTask(options, level, views, body, &random));
        tasks.back().Number = static_cast<int>(tasks.size());
    }
    return tasks;
}

TTask ShapeTask(const TSheetOptions& options) {
    return MakeTask(options, LevelBodies(options.Program, options.Difficulty),
                    TaskViews(options.Task, options.Program, options.Difficulty), 1, nullptr);
}

} // namespace kubrix::worksheet
