#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/bitmap/IndexedImage.h"

#include <compare>
#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kubrix::drawing {

// How a picture is stored: the 1-bit view pictures and frames, the 4-bit 32x16 arrow glyphs,
// the 8-bit start picture.
enum class PictureFormat { Mono, Glyph, Start };

// A picture is named by its window class and the name of its picture control.
struct PictureRef {
    std::string windowClass;
    std::string name;
    auto operator<=>(const PictureRef&) const = default;
};
std::string ToString(const PictureRef& ref); // "TKX2GL/BR01A"

// What the set requires of one picture. Pictures of one strip (a non-empty `strip`) are shown
// one after the other as candidates and must differ clearly. Where the bodies of a strip may
// share a view (`sharedViews`), identical pictures are one candidate, and only distinct ones
// must differ clearly.
struct PictureSlot {
    PictureRef ref;
    PictureFormat format = PictureFormat::Mono;
    int width = 0;
    int height = 0;
    std::string strip;
    bool sharedViews = false;
};

struct Picture {
    PictureSlot slot;
    std::variant<Bitmap, IndexedImage> image;
};

// A broken rule: which picture (or catalogue file), which rule, what is wrong.
struct SetFailure {
    std::string picture;
    std::string rule;
    std::string detail;
};
std::string ToString(const SetFailure& failure); // "TKX2GL/BR01A: size: is 97x154, must be 96x154"

struct PlacedPart {
    PictureRef part;
    int left = 0;
    int top = 0;
};

// `target` must equal `base` with every part drawn into it, black wins.
struct Composition {
    PictureRef target;
    PictureRef base;
    std::vector<PlacedPart> parts;
};

// Every picture of one program with the rules that tie pictures together, and the problems
// met while drawing them. Filled by a program's set description, judged by CheckPictureSet.
class PictureSet {
public:
    void Add(PictureSlot slot, std::variant<Bitmap, IndexedImage> image);

    // Adds the picture `draw` returns. When drawing fails (a body that does not fit its
    // picture), records a "body extents" (or "drawing") failure instead and adds a blank
    // picture of the slot's size, so that the rules between pictures still run.
    void AddDrawn(PictureSlot slot,
                  const std::function<std::variant<Bitmap, IndexedImage>()>& draw);

    // Whether drawing `ref` failed: its blank stand-in is not judged by its own rules.
    bool DrawingFailed(const PictureRef& ref) const;

    void RequireSame(PictureRef a, PictureRef b);
    void RequireComposition(Composition composition);
    void Fail(SetFailure failure);

    const Picture* Find(const PictureRef& ref) const;
    const std::vector<Picture>& Pictures() const { return pictures_; }
    const std::vector<std::pair<PictureRef, PictureRef>>& SamePictures() const { return same_; }
    const std::vector<Composition>& Compositions() const { return compositions_; }
    const std::vector<SetFailure>& DrawingFailures() const { return failures_; }

private:
    void AddBlank(PictureSlot slot, const std::string& rule, const std::string& detail);

    std::vector<Picture> pictures_;
    std::vector<std::pair<PictureRef, PictureRef>> same_;
    std::vector<Composition> compositions_;
    std::vector<SetFailure> failures_;
    std::vector<PictureRef> blanks_;
};

} // namespace kubrix::drawing
