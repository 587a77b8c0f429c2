#pragma once

#include "shell/pictures/PictureCatalog.h"

#include <memory>
#include <vector>

namespace kubrix::worksheet {

// The embedded pictures of the three programs, each with the drawing it is made of.
class TSheetPictures {
public:
    TSheetPictures();
    ~TSheetPictures();

    // Program 1 to 3; throws std::invalid_argument for any other.
    const TPictureCatalog& Of(int program) const;

private:
    std::vector<std::unique_ptr<TPictureCatalog>> catalogues_;
};

} // namespace kubrix::worksheet
