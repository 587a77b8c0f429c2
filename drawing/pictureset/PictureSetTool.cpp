#include "drawing/pictureset/PictureSetTool.h"

#include "drawing/embed/PictureEmbedder.h"
#include "drawing/geometry/Catalogue.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace kubrix::drawing {

namespace {

struct TOptions {
    std::string Catalogue;
    std::optional<std::filesystem::path> Source;
    std::optional<std::filesystem::path> ExportDir;
};

constexpr const char* kUsage =
    "usage: --catalogue FILE [--check] [--source OUT.cpp] [--export DIR]\n";

std::optional<TOptions> ParseOptions(std::span<const std::string> args, std::ostream& err) {
    TOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--check") {
            continue;
        }
        if (i + 1 >= args.size() ||
            (arg != "--catalogue" && arg != "--source" && arg != "--export")) {
            err << "unknown or incomplete argument: " << arg << "\n" << kUsage;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--catalogue") {
            options.Catalogue = value;
        } else if (arg == "--source") {
            options.Source = value;
        } else {
            options.ExportDir = value;
        }
    }
    if (options.Catalogue.empty()) {
        err << "no catalogue given\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int RunPictureSetTool(std::span<const std::string> args, const TPictureSetProgram& program,
                      std::ostream& out, std::ostream& err) {
    const std::optional<TOptions> options = ParseOptions(args, err);
    if (!options) {
        return 2;
    }
    try {
        const std::vector<TBody> bodies = ParseCatalogueFile(options->Catalogue);
        const TPictureSet set = program.Build(bodies);
        const std::vector<TSetFailure> failures = CheckPictureSet(set, program.Rules);
        for (const TSetFailure& failure : failures) {
            err << ToString(failure) << "\n";
        }
        const std::vector<TEmbeddedPicture> encoded = EncodePictureSet(set);
        if (options->ExportDir) {
            ExportPictures(encoded, *options->ExportDir);
            out << encoded.size() << " pictures exported to " << options->ExportDir->string()
                << "\n";
        }
        if (!failures.empty()) {
            err << failures.size() << " broken rule(s) in the pictures drawn from "
                << options->Catalogue << "\n";
            return 1;
        }
        if (options->Source) {
            WriteFileIfChanged(*options->Source,
                               EmbeddedSource(encoded, program.FunctionName, program.Header));
        }
        out << set.Pictures().size() << " pictures drawn from " << options->Catalogue
            << ", every rule holds\n";
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
}

int PictureSetToolMain(int argc, char** argv, const TPictureSetProgram& program) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunPictureSetTool(args, program, std::cout, std::cerr);
}

} // namespace kubrix::drawing
