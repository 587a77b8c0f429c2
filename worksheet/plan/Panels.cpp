#include "worksheet/plan/Panels.h"

#include <algorithm>
#include <stdexcept>

namespace kubrix::worksheet {

namespace {

// View labels stand this close above or below what they name.
constexpr int kLabelReach = 40;

struct TBox {
    int Left;
    int Top;
    int Right;
    int Bottom;

    static TBox Of(TPoint topLeft, TSize size) {
        return {topLeft.X, topLeft.Y, topLeft.X + size.Width, topLeft.Y + size.Height};
    }
    static TBox Of(const TRect& rect) {
        return Of({rect.Left, rect.Top}, {rect.Width, rect.Height});
    }
    bool Holds(const TBox& inner) const {
        return inner.Left >= Left && inner.Top >= Top && inner.Right <= Right &&
               inner.Bottom <= Bottom;
    }
    void Join(const TBox& other) {
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
    // Beside this box's columns and at most `reach` above or below it.
    bool Labels(const TBox& label, int reach) const {
        return label.Left < Right && label.Right > Left && label.Bottom >= Top - reach &&
               label.Top <= Bottom + reach;
    }
};

const TPicturePlace& PlaceOf(const TExerciseWindowDescription& window, const std::string& name) {
    const auto found = std::find_if(window.Pictures.begin(), window.Pictures.end(),
                                    [&](const TPicturePlace& p) { return p.Name == name; });
    if (found == window.Pictures.end()) {
        throw std::logic_error("no picture control " + name + " in " + window.WindowClass);
    }
    return *found;
}

// The picture a control shows in this exercise.
TPictureRef PictureOf(const TSheetExercise& exercise, const std::string& control) {
    for (const auto& [name, picture] : exercise.Setup->Pictures) {
        if (name == control) {
            return picture;
        }
    }
    throw std::logic_error("control " + control + " of " + exercise.Window->WindowClass +
                           " shows no picture");
}

std::vector<std::string> AllCandidates(const TSheetExercise& exercise) {
    std::vector<std::string> names;
    for (const std::vector<std::string>& strip : exercise.Setup->Strips) {
        names.insert(names.end(), strip.begin(), strip.end());
    }
    return names;
}

} // namespace

TPanel CutPanel(const TSheetExercise& exercise, const TPanelCut& cut) {
    const TExerciseWindowDescription& window = *exercise.Window;
    std::vector<TPlacedPicture> pictures;
    std::optional<TBox> box;
    const auto take = [&](const TPictureRef& picture, TPoint topLeft, TSize size) {
        pictures.push_back({picture, topLeft});
        const TBox placed = TBox::Of(topLeft, size);
        if (box) {
            box->Join(placed);
        } else {
            box = placed;
        }
    };
    for (const TPicturePlace& frame : window.Backgrounds) {
        const TBox frameBox = TBox::Of(frame.TopLeft, frame.Size);
        if (std::any_of(cut.Around.begin(), cut.Around.end(), [&](const std::string& name) {
                const TPicturePlace& place = PlaceOf(window, name);
                return frameBox.Holds(TBox::Of(place.TopLeft, place.Size));
            })) {
            take({window.WindowClass, frame.Name}, frame.TopLeft, frame.Size);
        }
    }
    const bool framed = !pictures.empty();
    for (const std::string& name : cut.Shown) {
        const TPicturePlace& place = PlaceOf(window, name);
        take(PictureOf(exercise, name), place.TopLeft, place.Size);
    }
    if (!box) {
        throw std::logic_error("a panel of " + window.WindowClass + " shows nothing");
    }
    std::vector<TPanelLabel> labels;
    if (cut.Labels) {
        const TBox pictureBox = *box;
        for (const TViewLabel& label : window.ViewLabels) {
            if (pictureBox.Labels(TBox::Of(label.Rect), kLabelReach)) {
                labels.push_back(
                    {std::string(ViewKindLabel(label.Kind)), label.Rect, label.Alignment});
                box->Join(TBox::Of(label.Rect));
            }
        }
    }
    TPanel panel{{box->Right - box->Left, box->Bottom - box->Top}, {}, {}, std::nullopt};
    for (TPlacedPicture& picture : pictures) {
        picture.TopLeft = {picture.TopLeft.X - box->Left, picture.TopLeft.Y - box->Top};
        panel.Pictures.push_back(std::move(picture));
    }
    for (TPanelLabel& label : labels) {
        label.Rect.Left -= box->Left;
        label.Rect.Top -= box->Top;
        panel.Labels.push_back(std::move(label));
    }
    if (cut.Grid && framed) {
        panel.GridOver = 0;
    }
    return panel;
}

TPanel GivenPanel(const TSheetExercise& exercise, int body) {
    const std::vector<std::string>& given =
        exercise.Setup->Given.at(static_cast<std::size_t>(body - 1));
    return CutPanel(exercise, {given, given, true, false});
}

TPanel CandidatePanel(const TSheetExercise& exercise, std::size_t strip, int candidate) {
    const std::string& name =
        exercise.Setup->Strips.at(strip).at(static_cast<std::size_t>(candidate - 1));
    return CutPanel(exercise, {{name}, {name}, false, false});
}

TPanel EmptySheetPanel(const TSheetExercise& exercise) {
    return CutPanel(exercise, {{}, AllCandidates(exercise), true, true});
}

TPanel SolvedSheetPanel(const TSheetExercise& exercise, int body) {
    std::vector<std::string> right;
    const std::vector<TSelector>& strips = exercise.Setup->Config.Selectors;
    for (std::size_t s = 0; s < strips.size(); ++s) {
        right.push_back(exercise.Setup->Strips.at(s).at(
            static_cast<std::size_t>(strips[s].CorrectIndex(body) - 1)));
    }
    return CutPanel(exercise, {right, AllCandidates(exercise), true, false});
}

} // namespace kubrix::worksheet
