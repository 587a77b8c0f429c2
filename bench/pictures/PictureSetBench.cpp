// How long the picture-set step takes for the whole Kubrix2 set (catalogue, drawing, every
// rule, encoding, the generated source), beside writing as many blank BMP files of the same
// sizes. Usage: kubrix_bench_pictures [CATALOGUE]; build Release for meaningful figures.
#include "drawing/bitmap/Bmp.h"
#include "drawing/embed/PictureEmbedder.h"
#include "drawing/geometry/Catalogue.h"
#include "program2/pictures/Kubrix2PictureSet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
constexpr int kRuns = 5;

// The fastest of kRuns runs, in milliseconds.
double BestMs(const std::function<void()>& run) {
    double best = 0;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = TClock::now();
        run();
        const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    using namespace kubrix::drawing;
    const std::string catalogue = argc > 1 ? argv[1] : KUBRIX2_CATALOGUE;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kubrix_bench_pictures";
    std::filesystem::create_directories(dir);

    std::size_t pictures = 0;
    std::size_t failures = 0;
    std::vector<std::pair<int, int>> sizes;
    const double setMs = BestMs([&] {
        const TPictureSet set =
            kubrix::program2::BuildKubrix2PictureSet(ParseCatalogueFile(catalogue));
        failures = CheckPictureSet(set, kubrix::program2::kRules).size();
        const std::vector<TEmbeddedPicture> encoded = EncodePictureSet(set);
        std::ofstream(dir / "Kubrix2Pictures.cpp") << EmbeddedSource(
            encoded, "kubrix::Kubrix2Pictures", "program2/pictures/Kubrix2Pictures.h");
        pictures = encoded.size();
        sizes.clear();
        for (const TPicture& picture : set.Pictures()) {
            sizes.emplace_back(picture.Slot.Width, picture.Slot.Height);
        }
    });
    const double blankMs = BestMs([&] {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::vector<std::uint8_t> bytes =
                WriteBmp1(TBitmap(sizes[i].first, sizes[i].second));
            std::ofstream(dir / ("blank" + std::to_string(i) + ".bmp"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    });
    std::filesystem::remove_all(dir);

    std::printf("Kubrix2 picture set: %zu pictures, %zu broken rules\n", pictures, failures);
    std::printf("  drawing, checking and embedding the set: %9.1f ms (best of %d)\n", setMs, kRuns);
    std::printf("  reference, writing %zu blank BMP files:  %9.1f ms (best of %d)\n", pictures,
                blankMs, kRuns);
    return failures == 0 ? 0 : 1;
}
