#include "worksheet/plan/Tasks.h"

#include "worksheet/plan/BodyViews.h"
#include "worksheet/plan/NearMiss.h"
#include "worksheet/plan/Shuffle.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace kubrix::worksheet {

namespace {

using drawing::TBody;

// Views of changed bodies drawn before the best of them are taken: with those that keep most
// shadows first, enough to find nearly every change that keeps two of three views (measured on
// Kubrix2's bodies), few enough for a task in well under a second.
constexpr int kViewsDrawnForChanges = 120;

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

// Where a wrong choice comes from, the better first among those that share as many views: a
// body of the program's own that shares a view, the body changed by a cube, stretched by a layer,
// and last another body of the program.
enum class TOrigin { SharingBody, Changed, Stretched, OtherBody };

// A candidate for a wrong choice: its body and how many given views it shares (at least that
// many when it was given up as sharing too few).
struct TCandidate {
    TBody Body;
    int Shared = 0;
    TOrigin Origin = TOrigin::Changed;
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

    // Drawing is slow: a view whose shadow differs differs, and a body that can no longer share
    // `fewest` views is given up.
    TCandidate Look(const TBody& body, const std::vector<std::size_t>& alike, TOrigin origin,
                    int fewest) const {
        int shared = 0;
        int possible = static_cast<int>(alike.size());
        for (const std::size_t v : alike) {
            if (possible < fewest) {
                break;
            }
            ++drawn_;
            const bool same = DrawView(body, views_[v], level_.Drawing).Lines == rightViews_[v];
            shared += same ? 1 : 0;
            possible -= same ? 0 : 1;
        }
        return {body, shared, origin};
    }

    // The given views in which the body's shadow is the right one's.
    std::vector<std::size_t> AlikeShadows(const TBody& body) const {
        std::vector<std::size_t> alike;
        for (std::size_t v = 0; v < views_.size(); ++v) {
            if (Shadow(body, views_[v]) == rightShadows_[v]) {
                alike.push_back(v);
            }
        }
        return alike;
    }

    bool Ambiguous(const TCandidate& candidate) const { return candidate.Shared == ViewCount(); }
    int ViewCount() const { return static_cast<int>(views_.size()); }
    int Drawn() const { return drawn_; }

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
    mutable int drawn_ = 0;
};

// The fewest given views a further candidate must share to be of use: enough candidates that
// share more are at hand, with some to spare for look-alikes among them.
int FewestUseful(const std::vector<TCandidate>& candidates, std::size_t wanted) {
    std::vector<int> shared;
    for (const TCandidate& candidate : candidates) {
        shared.push_back(candidate.Shared);
    }
    const std::size_t spare = 2 * wanted;
    if (shared.size() < spare) {
        return 0;
    }
    std::nth_element(shared.begin(), shared.begin() + static_cast<std::ptrdiff_t>(spare - 1),
                     shared.end(), std::greater<>());
    return shared[spare - 1] + 1;
}

void TakeBest(TChoiceFinder& finder, std::vector<TCandidate>& candidates, std::size_t count) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) {
                         return a.Shared != b.Shared ? a.Shared > b.Shared : a.Origin < b.Origin;
                     });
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
    std::vector<TCandidate> candidates;
    const auto look = [&](const TBody& candidateBody, TOrigin origin,
                          const std::vector<std::size_t>& alike) {
        TCandidate candidate =
            finder.Look(candidateBody, alike, origin, FewestUseful(candidates, wanted));
        if (!finder.Ambiguous(candidate)) {
            if (origin == TOrigin::SharingBody && candidate.Shared == 0) {
                candidate.Origin = TOrigin::OtherBody;
            }
            candidates.push_back(std::move(candidate));
        }
        // Enough that share all but one view.
        return FewestUseful(candidates, wanted) < finder.ViewCount();
    };
    for (const int other : others) {
        const TBody padded = Padded(level.Bodies[static_cast<std::size_t>(other - 1)]);
        look(padded, TOrigin::SharingBody, finder.AlikeShadows(padded));
    }
    for (const TBody& stretched : Stretches(right, level)) {
        look(stretched, TOrigin::Stretched, finder.AlikeShadows(stretched));
    }
    // The few changes that keep a given view are what makes a wrong choice hard to rule out; only
    // a change that keeps a view's shadow can, so those that keep most shadows are drawn first.
    std::vector<std::pair<TBody, std::vector<std::size_t>>> changes;
    WalkVariants(right, level, random, [&](const TBody& changed) {
        changes.emplace_back(changed, finder.AlikeShadows(changed));
        return true;
    });
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) {
        return a.second.size() > b.second.size();
    });
    const int drawnBefore = finder.Drawn();
    for (const auto& [changed, alike] : changes) {
        if (!look(changed, TOrigin::Changed, alike) ||
            finder.Drawn() - drawnBefore >= kViewsDrawnForChanges) {
            break;
        }
    }
    TakeBest(finder, candidates, wanted);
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
