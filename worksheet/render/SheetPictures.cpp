/*
 * Builds the three programs' picture catalogues once, on construction, and hands them out by
 * program number as references that last as long as this object.
 */
#include "worksheet/render/SheetPictures.h"

#include "program1/pictures/Kubrix1Pictures.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "program3/pictures/Kubrix3Pictures.h"

#include <stdexcept>
#include <string>

namespace kubrix::worksheet {

TSheetPictures::TSheetPictures() {
    // The order here is the numbering: Of(1) reads the first entry, so a new program goes at the
    // end.
    for (const auto& pictures : {Kubrix1Pictures, Kubrix2Pictures, Kubrix3Pictures}) {
        catalogues_.push_back(std::make_unique<TPictureCatalog>(pictures()));
    }
}

TSheetPictures::~TSheetPictures() = default;

const TPictureCatalog& TSheetPictures::Of(int program) const {
    if (program < 1 || program > static_cast<int>(catalogues_.size())) {
        throw std::invalid_argument("no pictures of program " + std::to_string(program));
    }
    return *catalogues_[static_cast<std::size_t>(program - 1)];
}

} // namespace kubrix::worksheet
