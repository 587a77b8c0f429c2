// Time for the four views of one 5 x 3 x 8-cell body at 19 pixels per unit, beside the time
// for only rasterising the same line sets (the floor any renderer pays), measured in the same
// run. Build it in Release.
#include "drawing/geometry/Catalogue.h"
#include "drawing/geometry/Raster.h"
#include "drawing/geometry/View.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

using namespace kubrix::drawing;
using kubrix::TViewKind;

namespace {

// Rows in a layer run from back to front and layers from the ground up, so the body starts with
// two full layers of 15 cubes and narrows to a single cube in the back row of layer 8. The wedges
// bring sloping edges into the work.
const char* const kBody = R"(body bench
layer 1
  ## ## ## ## ##
  ## ## ## ## ##
  ## ## ## ## ##
layer 2
  ## ## ## ## ##
  ## ## ## ## ##
  ## ## ## ## ##
layer 3
  ## ## ## ## ##
  ## ## ## ## ##
  UF UF UF UF UF
layer 4
  ## ## ## ## UR
  UF UF ## UF UF
  .. .. .. .. ..
layer 5
  UL ## ## ## UR
  .. .. UF .. ..
  .. .. .. .. ..
layer 6
  .. ## ## ## ..
  .. .. .. .. ..
  .. .. .. .. ..
layer 7
  .. UL ## UR ..
  .. .. .. .. ..
  .. .. .. .. ..
layer 8
  .. .. ## .. ..
  .. .. .. .. ..
  .. .. .. .. ..
end
)";

constexpr int kUnitPx = 19;
constexpr int kRounds = 5;

// Keeps the shortest of kRounds runs, because interruptions by other processes only make a run
// longer. The start value is larger than any real time, so the first round replaces it.
template <typename Work> double BestMilliseconds(Work work) {
    double best = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

} // namespace

int main() {
    std::istringstream in(kBody);
    const TBody body = ParseCatalogue(in, "bench").front();
    std::vector<TViewSpec> specs;
    for (TViewKind kind : {TViewKind::vkAufriss, TViewKind::vkGrundriss, TViewKind::vkKreuzriss,
                           TViewKind::vkFrontalriss}) {
        // Width and height stay 0 until DrawingSize has given the needed size. The origin (1, 1)
        // leaves one blank pixel at the left and top, and the 2 added below leaves one at the
        // right and bottom: the Aufriss needs 5 * 19 + 1 = 96 columns and gets 98.
        TViewSpec viewSpec{kind, kUnitPx, 9, 7, 0, 0, 1, 1};
        const TSize size = DrawingSize(body, viewSpec);
        viewSpec.Width = size.Width + 2;
        viewSpec.Height = size.Height + 2;
        specs.push_back(viewSpec);
    }

    const double render = BestMilliseconds([&] {
        for (const auto& viewSpec : specs) {
            RenderView(body, viewSpec);
        }
    });
    // Worked out between the two measurements, so that the second one times bitmaps and line
    // drawing without the geometry.
    std::vector<std::vector<TLine2>> lines;
    std::size_t lineCount = 0;
    for (const auto& viewSpec : specs) {
        lines.push_back(ViewLines(body, viewSpec));
        lineCount += lines.back().size();
    }
    const double rasterOnly = BestMilliseconds([&] {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            TBitmap bitmap(specs[i].Width, specs[i].Height);
            DrawLines(bitmap, lines[i]);
        }
    });

    std::printf("four views of a 5 x 3 x 8-cell body at %d px per unit (best of %d):\n", kUnitPx,
                kRounds);
    std::printf("  render (features, visibility, merge, raster): %9.2f ms  (%zu lines)\n", render,
                lineCount);
    std::printf("  reference, raster only of the same lines:     %9.2f ms\n", rasterOnly);
    // The time is in milliseconds for the four views of one body, so 40 ms would give 25 * 40 /
    // 1000 = 1 s.
    std::printf("  a set of 25 such bodies would take about:     %9.2f s\n", 25 * render / 1000);
    return 0;
}
