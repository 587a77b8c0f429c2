#include "drawing/pictureset/PictureSet.h"

#include "drawing/geometry/View.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kubrix::drawing {

std::string ToString(const PictureRef& ref) {
    return ref.windowClass + "/" + ref.name;
}

std::string ToString(const SetFailure& failure) {
    return failure.picture + ": " + failure.rule + ": " + failure.detail;
}

void PictureSet::Add(PictureSlot slot, std::variant<Bitmap, IndexedImage> image) {
    if (Find(slot.ref) != nullptr) {
        Fail({ToString(slot.ref), "name", "given twice"});
        return;
    }
    pictures_.push_back({std::move(slot), std::move(image)});
}

void PictureSet::AddDrawn(PictureSlot slot,
                          const std::function<std::variant<Bitmap, IndexedImage>()>& draw) {
    try {
        Add(slot, draw());
    } catch (const ViewError& error) {
        AddBlank(std::move(slot), "body extents", error.what());
    } catch (const std::exception& error) {
        AddBlank(std::move(slot), "drawing", error.what());
    }
}

void PictureSet::AddBlank(PictureSlot slot, const std::string& rule, const std::string& detail) {
    Fail({ToString(slot.ref), rule, detail});
    blanks_.push_back(slot.ref);
    const int width = slot.width;
    const int height = slot.height;
    if (slot.format == PictureFormat::Mono) {
        Add(std::move(slot), Bitmap(width, height));
    } else {
        Add(std::move(slot), IndexedImage(width, height));
    }
}

bool PictureSet::DrawingFailed(const PictureRef& ref) const {
    return std::find(blanks_.begin(), blanks_.end(), ref) != blanks_.end();
}

void PictureSet::RequireSame(PictureRef a, PictureRef b) {
    same_.emplace_back(std::move(a), std::move(b));
}

void PictureSet::RequireComposition(Composition composition) {
    compositions_.push_back(std::move(composition));
}

void PictureSet::Fail(SetFailure failure) {
    failures_.push_back(std::move(failure));
}

const Picture* PictureSet::Find(const PictureRef& ref) const {
    const auto found =
        std::find_if(pictures_.begin(), pictures_.end(),
                     [&](const Picture& picture) { return picture.slot.ref == ref; });
    return found == pictures_.end() ? nullptr : &*found;
}

} // namespace kubrix::drawing
