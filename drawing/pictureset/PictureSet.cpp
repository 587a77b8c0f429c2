#include "drawing/pictureset/PictureSet.h"

#include "drawing/geometry/View.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kubrix::drawing {

std::string ToString(const TSetFailure& failure) {
    return failure.Picture + ": " + failure.Rule + ": " + failure.Detail;
}

void TPictureSet::Add(TPictureSlot slot, std::variant<TBitmap, TIndexedImage> image) {
    if (Find(slot.Ref) != nullptr) {
        Fail({ToString(slot.Ref), "name", "given twice"});
        return;
    }
    pictures_.push_back({std::move(slot), std::move(image)});
}

void TPictureSet::AddDrawn(TPictureSlot slot,
                           const std::function<std::variant<TBitmap, TIndexedImage>()>& draw) {
    try {
        Add(slot, draw());
    } catch (const TViewError& error) {
        AddBlank(std::move(slot), "body extents", error.what());
    } catch (const std::exception& error) {
        AddBlank(std::move(slot), "drawing", error.what());
    }
}

void TPictureSet::AddBlank(TPictureSlot slot, const std::string& rule, const std::string& detail) {
    Fail({ToString(slot.Ref), rule, detail});
    blanks_.push_back(slot.Ref);
    const int width = slot.Width;
    const int height = slot.Height;
    if (slot.Format == TPictureFormat::Mono) {
        Add(std::move(slot), TBitmap(width, height));
    } else {
        Add(std::move(slot), TIndexedImage(width, height));
    }
}

bool TPictureSet::DrawingFailed(const TPictureRef& ref) const {
    return std::find(blanks_.begin(), blanks_.end(), ref) != blanks_.end();
}

void TPictureSet::RequireComposition(TComposition composition) {
    compositions_.push_back(std::move(composition));
}

void TPictureSet::Fail(TSetFailure failure) {
    failures_.push_back(std::move(failure));
}

const TPicture* TPictureSet::Find(const TPictureRef& ref) const {
    const auto found =
        std::find_if(pictures_.begin(), pictures_.end(),
                     [&](const TPicture& picture) { return picture.Slot.Ref == ref; });
    return found == pictures_.end() ? nullptr : &*found;
}

} // namespace kubrix::drawing
