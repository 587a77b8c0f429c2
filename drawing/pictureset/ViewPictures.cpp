#include "ViewPictures.h"

#include <string>

namespace kubrix::drawing {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

Bitmap FittedView(const Body& body, ViewSpec spec) {
    const PixelSize drawing = DrawingSize(body, spec);
    const int spareX = spec.width - drawing.width;
    const int spareY = spec.height - drawing.height;
    if (spareX < 0 || spareY < 0 || spareX > 1 || spareY > 1) {
        throw ViewError("body " + body.name + ": drawing of " +
                        SizeText(drawing.width, drawing.height) +
                        (spareX < 0 || spareY < 0 ? " pixels is larger than the picture "
                                                  : " pixels does not fill the picture ") +
                        SizeText(spec.width, spec.height));
    }
    spec.originX = 0;
    spec.originY = 0;
    return RenderView(body, spec);
}

Bitmap CenteredView(const Body& body, ViewSpec spec, int inset) {
    const PixelSize drawing = DrawingSize(body, spec);
    if (drawing.width > spec.width - 2 * inset || drawing.height > spec.height - 2 * inset) {
        throw ViewError("body " + body.name + ": drawing of " +
                        SizeText(drawing.width, drawing.height) + " pixels does not fit inside " +
                        SizeText(spec.width, spec.height) + " with " + std::to_string(inset) +
                        " pixels to spare");
    }
    spec.originX = (spec.width - drawing.width) / 2;
    spec.originY = (spec.height - drawing.height) / 2;
    return RenderView(body, spec);
}

} // namespace kubrix::drawing
