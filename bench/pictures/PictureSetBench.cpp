// How long the picture-set step takes for each program's whole set (catalogue, drawing, every
// rule, encoding, the generated source), beside writing as many blank BMP files of the same
// sizes. Usage: kubrix_bench_pictures; build Release for meaningful figures.
#include "drawing/bitmap/Bmp.h"
#include "drawing/embed/PictureEmbedder.h"
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/SetRules.h"
#include "programs/Programs.h"
#include "shell/pictureset/DescribedPictureSet.h"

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
    // The first run replaces this 0 unconditionally; taking the minimum from the start would leave
    // the result at 0.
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

int main() {
    using namespace kubrix::drawing;
    // A fixed name below the system's temporary directory: the files of one program are
    // overwritten by the next, and the whole directory is removed at the end.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kubrix_bench_pictures";
    std::filesystem::create_directories(dir);

    std::size_t allFailures = 0;
    for (const kubrix::TProgram& program : kubrix::Programs()) {
        const kubrix::TProgramDescription& description = program.Description();
        const std::string catalogue = std::string(KUBRIX_SOURCE_DIR) + "/program" +
                                      std::to_string(program.Number) + "/bodies.txt";
        // These outlive the timed lambda, which runs kRuns times. It assigns the counts and clears
        // the sizes, so they describe one run, not the sum of five.
        std::size_t pictures = 0;
        std::size_t failures = 0;
        std::vector<std::pair<int, int>> sizes;
        const double setMs = BestMs([&] {
            const TPictureSet set =
                kubrix::BuildPictureSet(description, ParseCatalogueFile(catalogue));
            failures = CheckPictureSet(set, {description.MinStripDifference}).size();
            const std::vector<TEmbeddedPicture> encoded = EncodePictureSet(set);
            // The temporary stream closes at the end of this statement, so flushing the source
            // file counts towards the measured time.
            std::ofstream(dir / "Pictures.cpp")
                << EmbeddedSource(encoded, "kubrix::Pictures", "Pictures.h");
            pictures = encoded.size();
            sizes.clear();
            for (const TPicture& picture : set.Pictures()) {
                sizes.emplace_back(picture.Slot.Width, picture.Slot.Height);
            }
        });
        // Relies on `sizes` as left by the last run above, so it has to come after that
        // measurement.
        const double blankMs = BestMs([&] {
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                const std::vector<std::uint8_t> bytes =
                    WriteBmp1(TBitmap(sizes[i].first, sizes[i].second));
                // Binary mode keeps the bytes unchanged on platforms that translate line ends. The
                // index in the name gives each picture its own file.
                std::ofstream(dir / ("blank" + std::to_string(i) + ".bmp"), std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<std::streamsize>(bytes.size()));
            }
        });
        // Added once per program, after the repeats, so a broken rule isn't counted five times.
        allFailures += failures;
        std::printf("%s picture set: %zu pictures, %zu broken rules\n", description.Title.c_str(),
                    pictures, failures);
        std::printf("  drawing, checking and embedding the set: %9.1f ms (best of %d)\n", setMs,
                    kRuns);
        std::printf("  reference, writing %zu blank BMP files:  %9.1f ms (best of %d)\n", pictures,
                    blankMs, kRuns);
    }
    std::filesystem::remove_all(dir);
    // Broken rules in any program make the exit code 1, though the figures of all programs are
    // still printed.
    return allFailures == 0 ? 0 : 1;
}
