#include "drawing/pictureset/PictureSetTool.h"

#include "drawing/embed/PictureEmbedder.h"
#include "drawing/geometry/Catalogue.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace kubrix::drawing {

namespace {

struct Options {
    std::string catalogue;
    std::optional<std::filesystem::path> source;
    std::optional<std::filesystem::path> exportDir;
};

constexpr const char* kUsage =
    "usage: --catalogue FILE [--check] [--source OUT.cpp] [--export DIR]\n";

std::optional<Options> ParseOptions(std::span<const std::string> args, std::ostream& err) {
    Options options;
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
            options.catalogue = value;
        } else if (arg == "--source") {
            options.source = value;
        } else {
            options.exportDir = value;
        }
    }
    if (options.catalogue.empty()) {
        err << "no catalogue given\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int RunPictureSetTool(std::span<const std::string> args, const PictureSetProgram& program,
                      std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseOptions(args, err);
    if (!options) {
        return 2;
    }
    try {
        const std::vector<Body> bodies = ParseCatalogueFile(options->catalogue);
        const PictureSet set = program.build(bodies);
        const std::vector<SetFailure> failures = CheckPictureSet(set, program.rules);
        for (const SetFailure& failure : failures) {
            err << ToString(failure) << "\n";
        }
        const std::vector<EmbeddedPicture> encoded = EncodePictureSet(set);
        if (options->exportDir) {
            ExportPictures(encoded, *options->exportDir);
            out << encoded.size() << " pictures exported to " << options->exportDir->string()
                << "\n";
        }
        if (!failures.empty()) {
            err << failures.size() << " broken rule(s) in the pictures drawn from "
                << options->catalogue << "\n";
            return 1;
        }
        if (options->source) {
            WriteFileIfChanged(*options->source,
                               EmbeddedSource(encoded, program.functionName, program.header));
        }
        out << set.Pictures().size() << " pictures drawn from " << options->catalogue
            << ", every rule holds\n";
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
}

int PictureSetToolMain(int argc, char** argv, const PictureSetProgram& program) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunPictureSetTool(args, program, std::cout, std::cerr);
}

} // namespace kubrix::drawing
