#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/bitmap/IndexedImage.h"
#include "drawing/embed/PictureEntry.h"

#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kubrix::drawing {

// How a picture is stored: the 1-bit view pictures and frames, the 4-bit 32x16 arrow glyphs,
// the 8-bit start picture.
enum class TPictureFormat { Mono, Glyph, Start };

// What the set requires of one picture. Pictures of one strip (a non-empty `Strip`) are shown
// one after the other as candidates and must differ clearly.
struct TPictureSlot {
    TPictureRef Ref;
    TPictureFormat Format = TPictureFormat::Mono;
    int Width = 0;
    int Height = 0;
    std::string Strip;
};

struct TPicture {
    TPictureSlot Slot;
    std::variant<TBitmap, TIndexedImage> Image;
};

// A broken rule: which picture (or catalogue file), which rule, what is wrong.
struct TSetFailure {
    std::string Picture;
    std::string Rule;
    std::string Detail;
};
std::string ToString(const TSetFailure& failure); // "TKX2GL/BR01A: size: is 97x154, must be 96x154"

struct TPlacedPart {
    TPictureRef Part;
    int Left = 0;
    int Top = 0;
};

// `Target` must equal `Base` with every part drawn into it, black wins.
struct TComposition {
    TPictureRef Target;
    TPictureRef Base;
    std::vector<TPlacedPart> Parts;
};

// Every picture of one program with the rules that tie pictures together, and the problems
// met while drawing them. Filled by a program's set description, judged by CheckPictureSet.
class TPictureSet {
public:
    void Add(TPictureSlot slot, std::variant<TBitmap, TIndexedImage> image);

    // Adds the picture `draw` returns. When drawing fails (a body that does not fit its
    // picture), records a "body extents" (or "drawing") failure instead and adds a blank
    // picture of the slot's size, so that the rules between pictures still run.
    void AddDrawn(TPictureSlot slot,
                  const std::function<std::variant<TBitmap, TIndexedImage>()>& draw);

    // Whether drawing `ref` failed: its blank stand-in is not judged by its own rules.
    bool DrawingFailed(const TPictureRef& ref) const;

    void RequireComposition(TComposition composition);
    void Fail(TSetFailure failure);

    const TPicture* Find(const TPictureRef& ref) const;
    const std::vector<TPicture>& Pictures() const { return pictures_; }
    const std::vector<TComposition>& Compositions() const { return compositions_; }
    const std::vector<TSetFailure>& DrawingFailures() const { return failures_; }

private:
    void AddBlank(TPictureSlot slot, const std::string& rule, const std::string& detail);

    std::vector<TPicture> pictures_;
    std::vector<TComposition> compositions_;
    std::vector<TSetFailure> failures_;
    std::vector<TPictureRef> blanks_;
};

} // namespace kubrix::drawing
