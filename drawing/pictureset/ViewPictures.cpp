/*
 * Places a body's view in a picture of a given size and adds start pictures to a set. The view
 * functions take the view spec by value, work out the origin and pass their changed copy to
 * RenderView: FittedView pins the drawing to the corner, CenteredView halves the spare room,
 * GridView counts from a shared grid. The first two measure with DrawingSize and throw before
 * rendering; GridView makes no check of its own. AddStartPicture looks bodies up by name and gives
 * the set a callback that paints them.
 */
#include "drawing/pictureset/ViewPictures.h"

#include "drawing/pictureset/StartPicture.h"

#include <algorithm>
#include <string>

namespace kubrix::drawing {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

TBitmap FittedView(const TBody& body, TViewSpec viewSpec) {
    const TSize drawing = DrawingSize(body, viewSpec);
    // A 13x5 drawing in a 13x6 picture leaves 0 and 1 and passes; 9x5 in 13x5 leaves 4 columns and
    // 13x5 in 9x5 leaves -4, so both throw.
    const int spareX = viewSpec.Width - drawing.Width;
    const int spareY = viewSpec.Height - drawing.Height;
    if (spareX < 0 || spareY < 0 || spareX > 1 || spareY > 1) {
        throw TViewError("body " + body.Name + ": drawing of " +
                         SizeText(drawing.Width, drawing.Height) +
                         (spareX < 0 || spareY < 0 ? " pixels is larger than the picture "
                                                   : " pixels does not fill the picture ") +
                         SizeText(viewSpec.Width, viewSpec.Height));
    }
    viewSpec.OriginX = 0;
    viewSpec.OriginY = 0;
    return RenderView(body, viewSpec);
}

TBitmap CenteredView(const TBody& body, TViewSpec viewSpec, int inset) {
    const TSize drawing = DrawingSize(body, viewSpec);
    if (drawing.Width > viewSpec.Width - 2 * inset ||
        drawing.Height > viewSpec.Height - 2 * inset) {
        throw TViewError("body " + body.Name + ": drawing of " +
                         SizeText(drawing.Width, drawing.Height) + " pixels does not fit inside " +
                         SizeText(viewSpec.Width, viewSpec.Height) + " with " +
                         std::to_string(inset) + " pixels to spare");
    }
    // An odd spare pixel goes to the right or bottom: 13 pixels in 20 start at 3 and leave 4. The
    // check above keeps the halved room at or above the inset.
    viewSpec.OriginX = (viewSpec.Width - drawing.Width) / 2;
    viewSpec.OriginY = (viewSpec.Height - drawing.Height) / 2;
    return RenderView(body, viewSpec);
}

TBitmap GridView(const TBody& body, TViewSpec viewSpec, TPixel grid) {
    const TCellBox box = OccupiedBox(body);
    const int unit = viewSpec.UnitPx;
    switch (viewSpec.Kind) {
    case TViewKind::vkGrundriss:
        viewSpec.OriginX = grid.X + box.MinX * unit;
        // Counted down from the back line: with SizeY 4, MaxY 3 and 10-pixel cells the drawing
        // starts 10 pixels below it.
        viewSpec.OriginY = grid.Y + (body.SizeY - box.MaxY) * unit;
        break;
    case TViewKind::vkKreuzriss:
        viewSpec.OriginX = grid.X + (body.SizeY - box.MaxY) * unit;
        viewSpec.OriginY = grid.Y - box.MaxZ * unit;
        break;
    case TViewKind::vkAufriss:
    case TViewKind::vkFrontalriss:
        viewSpec.OriginX = grid.X + box.MinX * unit;
        viewSpec.OriginY = grid.Y - box.MaxZ * unit;
        break;
    }
    return RenderView(body, viewSpec);
}

void AddStartPicture(TPictureSet& set, const TPictureRef& ref, const std::vector<TBody>& catalogue,
                     std::span<const std::string> bodyNames, TSize size, const std::string& title) {
    std::vector<TBody> shown;
    for (const std::string& name : bodyNames) {
        const auto body =
            std::find_if(catalogue.begin(), catalogue.end(),
                         [&](const TBody& candidate) { return candidate.Name == name; });
        if (body == catalogue.end()) {
            set.Fail({name, "catalogue", "no such body for the start picture"});
            // The remaining bodies are still looked up, so one run reports each missing name.
            continue;
        }
        shown.push_back(*body);
    }
    // The callback refers to locals and parameters, so it is valid only until this function
    // returns.
    set.AddDrawn({ref, TPictureFormat::Start, size.Width, size.Height, ""},
                 [&] { return StartPicture(size.Width, size.Height, title, shown); });
}

} // namespace kubrix::drawing
