#include "drawing/pictureset/ViewPictures.h"

#include "drawing/bitmap/StartPicture.h"

#include <algorithm>
#include <string>

namespace kubrix::drawing {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

Bitmap FittedView(const Body& body, ViewSpec viewSpec) {
    const PixelSize drawing = DrawingSize(body, viewSpec);
    const int spareX = viewSpec.width - drawing.width;
    const int spareY = viewSpec.height - drawing.height;
    if (spareX < 0 || spareY < 0 || spareX > 1 || spareY > 1) {
        throw ViewError("body " + body.name + ": drawing of " +
                        SizeText(drawing.width, drawing.height) +
                        (spareX < 0 || spareY < 0 ? " pixels is larger than the picture "
                                                  : " pixels does not fill the picture ") +
                        SizeText(viewSpec.width, viewSpec.height));
    }
    viewSpec.originX = 0;
    viewSpec.originY = 0;
    return RenderView(body, viewSpec);
}

Bitmap CenteredView(const Body& body, ViewSpec viewSpec, int inset) {
    const PixelSize drawing = DrawingSize(body, viewSpec);
    if (drawing.width > viewSpec.width - 2 * inset ||
        drawing.height > viewSpec.height - 2 * inset) {
        throw ViewError("body " + body.name + ": drawing of " +
                        SizeText(drawing.width, drawing.height) + " pixels does not fit inside " +
                        SizeText(viewSpec.width, viewSpec.height) + " with " +
                        std::to_string(inset) + " pixels to spare");
    }
    viewSpec.originX = (viewSpec.width - drawing.width) / 2;
    viewSpec.originY = (viewSpec.height - drawing.height) / 2;
    return RenderView(body, viewSpec);
}

void AddStartPicture(PictureSet& set, const std::vector<Body>& catalogue,
                     std::span<const char* const> bodyNames, int width, int height,
                     const std::string& title) {
    std::vector<CellBody> shown;
    for (const char* name : bodyNames) {
        const auto body =
            std::find_if(catalogue.begin(), catalogue.end(),
                         [&](const Body& candidate) { return candidate.name == name; });
        if (body == catalogue.end()) {
            set.Fail({name, "catalogue", "no such body for the start picture"});
            continue;
        }
        CellBody& cells = shown.emplace_back();
        for (int z = 0; z < body->sizeZ; ++z) {
            for (int y = 0; y < body->sizeY; ++y) {
                for (int x = 0; x < body->sizeX; ++x) {
                    if (body->At(x, y, z) != Cell::Empty) {
                        cells.push_back({x, y, z});
                    }
                }
            }
        }
    }
    set.AddDrawn({{"TfrmMenu", "imgStart"}, PictureFormat::Start, width, height, ""},
                 [&] { return StartPicture(width, height, title, shown); });
}

} // namespace kubrix::drawing
