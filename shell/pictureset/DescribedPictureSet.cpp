/*
 * Draws the pictures a program's description asks for and records broken rules as failures in the
 * same set, so that one run can report several. TBuilder owns the set, the store of drawn views
 * and the record of used bodies; for each level it accepts, it runs a TLevelBuilder that works on
 * this shared state. Within a level, strips are tagged first, then views, candidates and composed
 * sheets are added, and acceptance tables are compared last. The checks over the whole set follow
 * once levels, glyphs and the start picture are in.
 */
#include "shell/pictureset/DescribedPictureSet.h"

#include "drawing/geometry/View.h"
#include "drawing/pictureset/PictureSetTool.h"
#include "drawing/pictureset/ViewPictures.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace kubrix {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureSet;

std::string Label(TViewKind kind) {
    return std::string(ViewKindLabel(kind));
}

// The placement decides which style fields count: Inset is read only for Centred and Grid only for
// OnGrid. With a frame, the view is laid over it at the origin, so the result takes the frame's
// size rather than `size`.
TBitmap DrawView(const TBody& body, TViewKind kind, const TViewStyle& style, TSize size) {
    const drawing::TViewSpec viewSpec{
        kind, style.UnitPx, style.ObliqueDx, style.ObliqueDy, size.Width, size.Height, 0, 0};
    TBitmap view(0, 0);
    switch (style.Placement) {
    case TViewPlacement::Fitted:
        view = drawing::FittedView(body, viewSpec);
        break;
    case TViewPlacement::Centred:
        view = drawing::CenteredView(body, viewSpec, style.Inset);
        break;
    case TViewPlacement::OnGrid:
        view = drawing::GridView(body, viewSpec, {style.Grid.X, style.Grid.Y});
        break;
    }
    if (!style.Frame) {
        return view;
    }
    TBitmap picture = drawing::Frame(*style.Frame);
    picture.Overlay(view, 0, 0);
    return picture;
}

// A body's view as a style draws it at a size, drawn once however often it is asked for: the
// rules compare bodies' views with the pictures drawn of them.
class TViews {
public:
    // Searches the stored views one by one and draws on a miss. The reference stays valid while
    // this object lives, since appending to a deque does not move its elements. If drawing throws,
    // nothing is stored and the next request tries again.
    const TBitmap& Of(const TBody& body, TViewKind kind, const TViewStyle& style, TSize size) {
        for (const auto& [key, view] : views_) {
            if (key.Body == &body && key.Kind == kind && key.Style == style && key.Size == size) {
                return view;
            }
        }
        return views_
            .emplace_back(TKey{&body, kind, style, size}, DrawView(body, kind, style, size))
            .second;
    }

private:
    // The body is matched by address, not by name or shape, so bodies must stay where they are in
    // memory while views are kept.
    struct TKey {
        const TBody* Body;
        TViewKind Kind;
        TViewStyle Style;
        TSize Size;
    };
    std::deque<std::pair<TKey, TBitmap>> views_; // keeps the views where they are
};

// The picture a control of an exercise shows, if any.
std::optional<TPictureRef> PictureOf(const TExerciseSetup& setup, const std::string& control) {
    for (const auto& [name, picture] : setup.Pictures) {
        if (name == control) {
            return picture;
        }
    }
    return std::nullopt;
}

class TBuilder {
public:
    // Keeps pointers into the caller's catalogue, which must therefore neither be resized nor
    // destroyed before Build is done. Of two bodies with the same name, emplace keeps the first.
    TBuilder(const TProgramDescription& program, const std::vector<TBody>& catalogue)
        : program_(program), catalogueList_(catalogue) {
        for (const TBody& body : catalogue) {
            catalogue_.emplace(body.Name, &body);
        }
    }

    TPictureSet Build();

private:
    class TLevelBuilder;

    // Looks a body up and marks it as used, which spares it the unused-body failure at the end of
    // Build. An unknown name is recorded as a failure and gives null, so callers can go on with
    // the other bodies.
    const TBody* Body(const std::string& name) {
        used_.insert(name);
        const auto found = catalogue_.find(name);
        if (found == catalogue_.end()) {
            set_.Fail({name, "catalogue", "no such body"});
            return nullptr;
        }
        return found->second;
    }

    // The frames of the windows that open exactly these difficulties, in window order: a
    // window's frames come with its level, or after all levels when it serves several.
    void AddFrames(const std::set<int>& difficulties) {
        for (std::size_t w = 0; w < program_.Windows.size(); ++w) {
            std::set<int> served;
            for (std::size_t e = 0; e < program_.Menu.size(); ++e) {
                if (program_.Menu[e].Window == w) {
                    // Menu entries alternate between the difficulties: an even index opens 1, an
                    // odd one 2. A window opened by entries 4 and 5 thus serves {1, 2} and is left
                    // for the call after all levels.
                    served.insert(static_cast<int>(e % 2) + 1);
                }
            }
            if (served != difficulties) {
                continue;
            }
            const TExerciseWindowDescription& window = program_.Windows[w];
            for (const TFramePlace& frame : window.Backgrounds) {
                set_.Add({{window.WindowClass, frame.Name},
                          TPictureFormat::Mono,
                          frame.Size.Width,
                          frame.Size.Height,
                          ""},
                         drawing::Frame(frame.Kind));
            }
        }
    }

    // Every exercise sound, and every picture it shows drawn.
    void CheckExercises() {
        // Must run after everything has been added, because it looks each control's picture up in
        // the finished set.
        for (const TExerciseWindowDescription& window : program_.Windows) {
            for (const TExerciseSetup& setup : window.Setups) {
                for (const std::string& problem : ValidateConfig(setup.Config)) {
                    set_.Fail({window.WindowClass, "configuration", problem});
                }
                std::vector<std::string> controls;
                for (const auto& lists : {setup.Given, setup.Strips}) {
                    for (const std::vector<std::string>& names : lists) {
                        controls.insert(controls.end(), names.begin(), names.end());
                    }
                }
                for (const std::string& control : controls) {
                    const auto picture = PictureOf(setup, control);
                    // Two cases end in the same failure: the exercise assigns the control no
                    // picture, or it names one that was never added to the set.
                    if (!picture || set_.Find(*picture) == nullptr) {
                        set_.Fail({window.WindowClass + "/" + control, "pictures",
                                   "difficulty " + std::to_string(setup.Config.Difficulty) +
                                       " shows no picture of the set there"});
                    }
                }
            }
        }
    }

    const TProgramDescription& program_;
    const std::vector<TBody>& catalogueList_;
    std::map<std::string, const TBody*> catalogue_;
    // Names asked for through Body, plus those of the start picture. Build reports the catalogue's
    // other bodies.
    std::set<std::string> used_;
    TPictureSet set_;
    TViews views_;
};

// Draws and checks the pictures of one level.
class TBuilder::TLevelBuilder {
public:
    // strips_ refers to the selectors inside the Normalriss setup instead of copying them, so
    // normalriss_ must be declared, and thereby initialised, before it.
    TLevelBuilder(TBuilder& builder, const TLevel& level)
        : builder_(builder), set_(builder.set_), level_(level),
          frontalriss_(ExerciseOf(builder.program_, TLayoutFamily::Frontalriss, level.Difficulty)),
          normalriss_(ExerciseOf(builder.program_, TLayoutFamily::Normalriss, level.Difficulty)),
          strips_(normalriss_.Setup->Config.Selectors) {}

    // Runs the level in a fixed order: resolve bodies, tag strips, add pictures, then compare
    // acceptance tables. Tagging has to come before any picture is added, because Slot reads the
    // tags.
    void Build() {
        for (const std::string& name : level_.Bodies) {
            // An unknown body stays in the list as null, so that the later bodies keep their
            // numbers; the methods that use a body test for it.
            bodies_.push_back(builder_.Body(name));
        }
        for (const TExercise& exercise : {frontalriss_, normalriss_}) {
            const int count = exercise.Setup->Config.BodyCount;
            if (count != static_cast<int>(bodies_.size())) {
                set_.Fail({exercise.Window->WindowClass, "level",
                           "works on " + std::to_string(count) + " bodies, its level on " +
                               std::to_string(bodies_.size())});
                // With differing counts, body numbers would no longer match the exercise's tables,
                // so nothing of the level is drawn.
                return;
            }
            TagCandidates(exercise);
        }
        // A configuration the engine refuses is reported as such; its tables may point anywhere.
        if (!ValidateConfig(frontalriss_.Setup->Config).empty() ||
            !ValidateConfig(normalriss_.Setup->Config).empty()) {
            // Bodies' own views depend on the level alone, so they are still drawn; candidates,
            // sheets and acceptance checks need the tables and are left out.
            for (const TBodyViews& views : level_.Views) {
                for (int k = 1; k <= BodyCount(); ++k) {
                    AddBodyViews(views, k);
                }
            }
            return;
        }
        // Both branches add the same kinds of pictures in a different order: here a body's views,
        // its like-numbered candidates and its sheet stay together. With 3 bodies and 5
        // candidates, the loop handles candidates 1 to 3 and AddCandidates(4) the last two.
        if (level_.BodyByBody) {
            for (int k = 1; k <= BodyCount(); ++k) {
                AddBodyViews(k);
                for (std::size_t s = 0; s < strips_.size(); ++s) {
                    AddCandidate(s, k);
                }
                AddSheet(k);
            }
            AddCandidates(BodyCount() + 1);
        } else {
            for (const TBodyViews& views : level_.Views) {
                for (int k = 1; k <= BodyCount(); ++k) {
                    AddBodyViews(views, k);
                }
            }
            AddCandidates(1);
            for (int k = 1; k <= BodyCount(); ++k) {
                AddSheet(k);
            }
        }
        // Comes after all candidates have been added, since a strip's picture may be a view listed
        // elsewhere in the level. Strips without a view index table are not compared.
        for (std::size_t s = 0; s < strips_.size(); ++s) {
            if (!strips_[s].ViewIndexTable.empty()) {
                CheckAcceptance(s);
            }
        }
    }

private:
    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    // Bodies are numbered from 1 here, as candidates are, so the valid range of k is 1 to
    // BodyCount().
    const TBody* BodyOf(int k) const { return bodies_[static_cast<std::size_t>(k - 1)]; }

    const TViewStyle* Style(TViewKind kind) {
        const auto found = level_.Styles.find(kind);
        if (found == level_.Styles.end()) {
            set_.Fail({"level " + std::to_string(level_.Difficulty), "description",
                       "no style for the " + Label(kind)});
            return nullptr;
        }
        return &found->second;
    }

    // Candidates of one strip must differ clearly.
    void TagCandidates(const TExercise& exercise) {
        const TExerciseSetup& setup = *exercise.Setup;
        for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
            const std::string strip = exercise.Window->WindowClass + " " +
                                      Label(setup.Config.Selectors.at(s).ViewKind) + " " +
                                      std::to_string(level_.Difficulty);
            for (const std::string& control : setup.Strips[s]) {
                if (const auto picture = PictureOf(setup, control)) {
                    // emplace keeps the first tag when a picture is listed under several strips.
                    strips_of_.emplace(*picture, strip);
                }
            }
        }
    }

    // The last field groups the candidates that are compared with one another; a picture outside
    // every strip gets an empty group.
    drawing::TPictureSlot Slot(const TPictureRef& ref, TSize size) const {
        const auto strip = strips_of_.find(ref);
        return {ref, TPictureFormat::Mono, size.Width, size.Height,
                strip == strips_of_.end() ? std::string() : strip->second};
    }

    void Add(const TPictureRef& ref, const TBody& body, TViewKind kind, TSize size) {
        const TViewStyle* style = Style(kind);
        if (style != nullptr) {
            // The callback captures this call's parameters and locals by reference, so it may only
            // be run before AddDrawn returns.
            set_.AddDrawn(Slot(ref, size),
                          [&] { return builder_.views_.Of(body, kind, *style, size); });
        }
    }

    void AddBodyViews(int k) {
        for (const TBodyViews& views : level_.Views) {
            AddBodyViews(views, k);
        }
    }

    void AddBodyViews(const TBodyViews& views, int k) {
        if (BodyOf(k) == nullptr) {
            return;
        }
        // One view may be listed under several references. Each gets its own slot, while the
        // bitmap comes from the shared store and is drawn once.
        for (const TPictureRef& ref : views.Pictures.at(static_cast<std::size_t>(k - 1))) {
            Add(ref, *BodyOf(k), views.View, views.Size);
        }
    }

    // Candidate c of a strip where it is a picture of its own, not yet drawn as a body's view.
    std::optional<TPictureRef> OwnCandidate(std::size_t s, int c) const {
        if (c > strips_[s].CandidateCount) {
            return std::nullopt;
        }
        const auto ref = PictureOf(*normalriss_.Setup, Control(s, c));
        if (!ref || set_.Find(*ref) != nullptr) {
            return std::nullopt;
        }
        return ref;
    }

    const std::string& Control(std::size_t s, int c) const {
        return normalriss_.Setup->Strips.at(s).at(static_cast<std::size_t>(c - 1));
    }

    // Reverses CorrectIndex. If bodies 1, 2 and 3 have the correct indices 2, 4 and 2, candidate 2
    // gives {1, 3}, candidate 4 gives {2} and candidate 1 an empty list. The bodies come in
    // ascending order, which AddCandidate relies on when it takes the first.
    std::vector<int> Accepting(std::size_t s, int c) const {
        std::vector<int> bodies;
        for (int k = 1; k <= BodyCount(); ++k) {
            if (strips_[s].CorrectIndex(k) == c) {
                bodies.push_back(k);
            }
        }
        return bodies;
    }

    const TBody* NearMiss(std::size_t s, int c) {
        if (level_.NearMissPrefix.empty()) {
            set_.Fail({normalriss_.Window->WindowClass + "/" + Control(s, c), "acceptance table",
                       "accepted for no body, and the level has no near misses"});
            return nullptr;
        }
        // The name is the prefix, the view's letter and the candidate's number: prefix P, letter V
        // and candidate 3 give PV3. Looking it up through Body also marks the near miss as used.
        return builder_.Body(level_.NearMissPrefix + ViewLetter(strips_[s].ViewKind) +
                             std::to_string(c));
    }

    void AddCandidate(std::size_t s, int c) {
        const auto ref = OwnCandidate(s, c);
        if (!ref) {
            return;
        }
        const std::vector<int> accepting = Accepting(s, c);
        // Only the first accepting body is drawn. CheckAcceptance later compares the picture with
        // the views of the others.
        const TBody* source = accepting.empty() ? NearMiss(s, c) : BodyOf(accepting.front());
        if (source != nullptr) {
            Add(*ref, *source, strips_[s].ViewKind,
                FindPlace(*normalriss_.Window, Control(s, c)).Size);
        }
    }

    // Every candidate from `first` on, strip by strip.
    void AddCandidates(int first) {
        for (std::size_t s = 0; s < strips_.size(); ++s) {
            for (int c = first; c <= strips_[s].CandidateCount; ++c) {
                AddCandidate(s, c);
            }
        }
    }

    // The body's view as the strip shows its candidates, of the candidate's size; none, with a
    // failure, when it cannot be drawn so.
    const TBitmap* ViewAs(const TBody& body, std::size_t s, const drawing::TPicture& candidate) {
        const TViewStyle* style = Style(strips_[s].ViewKind);
        if (style == nullptr) {
            return nullptr;
        }
        try {
            // This drawing happens outside AddDrawn, so an exception is turned into a failure
            // here; otherwise one body that does not fit would end the whole run.
            return &builder_.views_.Of(body, strips_[s].ViewKind, *style,
                                       {candidate.Slot.Width, candidate.Slot.Height});
        } catch (const std::exception& error) {
            set_.Fail({ToString(candidate.Slot.Ref), "body extents", error.what()});
            return nullptr;
        }
    }

    // A candidate accepted for several bodies must be the view of each of them; a candidate no
    // body accepts must be the view of none.
    void CheckAcceptance(std::size_t s) {
        const std::string label = Label(strips_[s].ViewKind);
        for (int c = 1; c <= strips_[s].CandidateCount; ++c) {
            const auto ref = PictureOf(*normalriss_.Setup, Control(s, c));
            const drawing::TPicture* candidate = ref ? set_.Find(*ref) : nullptr;
            // Nothing can be compared without a drawn picture. A control that has none in the set
            // is reported by CheckExercises.
            if (candidate == nullptr || set_.DrawingFailed(*ref)) {
                continue;
            }
            const auto& picture = std::get<TBitmap>(candidate->Image);
            const std::vector<int> accepting = Accepting(s, c);
            for (int k = 1; k <= BodyCount(); ++k) {
                const bool accepts =
                    std::find(accepting.begin(), accepting.end(), k) != accepting.end();
                // When some bodies accept the candidate, only those are compared; when none does,
                // all known bodies are, since it must differ from every one.
                if (BodyOf(k) == nullptr || (!accepting.empty() && !accepts)) {
                    continue;
                }
                const TBitmap* view = ViewAs(*BodyOf(k), s, *candidate);
                // Equality is right for an accepted candidate and wrong for a decoy. With
                // accepting bodies, an equal view gives true != false and passes; with none, an
                // equal view gives true != true and falls through to the failure.
                if (view == nullptr || (*view == picture) != accepting.empty()) {
                    continue;
                }
                const std::string& name = BodyOf(k)->Name;
                set_.Fail(accepting.empty()
                              ? drawing::TSetFailure{ToString(*ref), "decoy",
                                                     "accepted for no body, but it is the " +
                                                         label + " of body " + std::to_string(k) +
                                                         " (" + name + ")"}
                              : drawing::TSetFailure{ToString(*ref), "acceptance table",
                                                     "accepted for body " + std::to_string(k) +
                                                         ", but the " + label + " of " + name +
                                                         " differs from it"});
            }
        }
    }

    // The given picture of the Frontalriss exercise that shows body k's views on the Normalriss
    // window's frame, where the candidates it accepts stand.
    void AddSheet(int k) {
        if (level_.Sheets.empty() || BodyOf(k) == nullptr) {
            return;
        }
        const TExerciseWindowDescription& normal = *normalriss_.Window;
        if (normal.Backgrounds.size() != 1) {
            set_.Fail({normal.WindowClass, "description",
                       "composed given pictures need one empty frame behind the candidates"});
            return;
        }
        const TFramePlace& sheet = normal.Backgrounds.front();
        // Body k's sheet goes to the first control in the k-th list of given pictures.
        const std::string& control =
            frontalriss_.Setup->Given.at(static_cast<std::size_t>(k - 1)).front();
        const auto target = PictureOf(*frontalriss_.Setup, control);
        // The control without a picture is reported later by CheckExercises, so no failure is
        // added here.
        if (!target) {
            return;
        }
        // The sheet is described twice: the composition names the frame and the accepted
        // candidates as pictures of the set, while `parts` holds what is needed to draw the views
        // from the body itself. Comparing the two ties the sheet to the candidates actually shown.
        drawing::TComposition composition{*target, {normal.WindowClass, sheet.Name}, {}};
        struct TPart {
            TViewKind Kind;
            TSize Size;
            TPoint At;
        };
        std::vector<TPart> parts;
        for (const TSheetPart& part : level_.Sheets.at(static_cast<std::size_t>(k - 1))) {
            // CorrectIndex picks the candidate body k accepts in this strip. If that is 4, the
            // part refers to the picture of the strip's fourth control and takes its size from
            // that control's place.
            const std::string& accepted =
                Control(part.Strip, strips_.at(part.Strip).CorrectIndex(k));
            composition.Parts.push_back({{normal.WindowClass, accepted}, part.At.X, part.At.Y});
            parts.push_back(
                {strips_[part.Strip].ViewKind, FindPlace(normal, accepted).Size, part.At});
        }
        const TBody& body = *BodyOf(k);
        set_.AddDrawn(Slot(*target, FindPlace(*frontalriss_.Window, control).Size), [&] {
            TBitmap picture = drawing::Frame(sheet.Kind);
            for (const TPart& part : parts) {
                const TViewStyle* style = Style(part.Kind);
                if (style == nullptr) {
                    // Style has already recorded the failure. Throwing abandons the drawing, so
                    // that no sheet lacking a part is returned.
                    throw std::logic_error("no style for the " + Label(part.Kind));
                }
                picture.Overlay(builder_.views_.Of(body, part.Kind, *style, part.Size), part.At.X,
                                part.At.Y);
            }
            return picture;
        });
        set_.RequireComposition(std::move(composition));
    }

    TBuilder& builder_;
    TPictureSet& set_;
    const TLevel& level_;
    const TExercise frontalriss_;
    const TExercise normalriss_;
    const std::vector<TSelector>& strips_;
    // Index k - 1 holds body k, or null if the catalogue does not know its name.
    std::vector<const TBody*> bodies_;
    std::map<TPictureRef, std::string> strips_of_;
};

// Can be called only once per builder, because it moves the set out at the end.
TPictureSet TBuilder::Build() {
    for (const TLevel& level : program_.Levels) {
        if (level.Difficulty < 1 || level.Difficulty > 2) {
            set_.Fail({"level " + std::to_string(level.Difficulty), "description",
                       "the menu opens difficulties 1 and 2 only"});
            // The menu arithmetic in AddFrames yields only 1 and 2, so a level outside that range
            // is reported and skipped.
            continue;
        }
        AddFrames({level.Difficulty});
        TLevelBuilder(*this, level).Build();
    }
    AddFrames({1, 2});
    drawing::AddArrowGlyphs(set_, ArrowGlyphs(program_));
    const TStartPicture& start = program_.StartPicture;
    drawing::AddStartPicture(set_, start.Ref, catalogueList_, start.Bodies, start.Size,
                             start.Title);
    // These bodies are handed over by name without passing through Body, so they must be marked as
    // used here or be reported below.
    used_.insert(start.Bodies.begin(), start.Bodies.end());
    CheckExercises();
    // The map is sorted by name, so unused bodies are reported in that order. A near miss counts
    // as used only if some candidate asked for it.
    for (const auto& [name, body] : catalogue_) {
        if (!used_.contains(name)) {
            set_.Fail({name, "catalogue", "no picture of the description shows this body"});
        }
    }
    // The move has to be spelled out: set_ is a member, and returning it plainly would copy it.
    return std::move(set_);
}

} // namespace

TPictureSet BuildPictureSet(const TProgramDescription& program,
                            const std::vector<TBody>& catalogue) {
    return TBuilder(program, catalogue).Build();
}

int PictureToolMain(int argc, char** argv, const TProgramDescription& program,
                    const std::string& functionName, const std::string& header) {
    return drawing::PictureSetToolMain(argc, argv,
                                       {functionName,
                                        header,
                                        {program.MinStripDifference},
                                        [&program](const std::vector<TBody>& catalogue) {
                                            // Captures the description by reference, so `program`
                                            // must outlive the tool's run; the catalogue is passed
                                            // in by the tool when it calls back.
                                            return BuildPictureSet(program, catalogue);
                                        }});
}

} // namespace kubrix
