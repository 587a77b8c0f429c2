#include "drawing/pictureset/PictureSetTool.h"

#include "drawing/embed/PictureEmbedder.h"
#include "drawing/geometry/Catalogue.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#ifdef _WIN32
#include <windows.h> // with shellapi.h for CommandLineToArgvW
#endif

namespace kubrix::drawing {

namespace {

struct TOptions {
    std::filesystem::path Catalogue;
    std::optional<std::filesystem::path> Source;
    std::optional<std::filesystem::path> ExportDir;
};

// A narrow path on Windows is read in the ANSI code page; the arguments are UTF-8 everywhere.
std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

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
        const std::filesystem::path value = PathFromUtf8(args[++i]);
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
            out << encoded.size() << " pictures exported to " << Utf8(*options->ExportDir) << "\n";
        }
        if (!failures.empty()) {
            err << failures.size() << " broken rule(s) in the pictures drawn from "
                << Utf8(options->Catalogue) << "\n";
            return 1;
        }
        if (options->Source) {
            WriteFileIfChanged(*options->Source,
                               EmbeddedSource(encoded, program.FunctionName, program.Header));
        }
        out << set.Pictures().size() << " pictures drawn from " << Utf8(options->Catalogue)
            << ", every rule holds\n";
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
}

namespace {

#ifdef _WIN32
// `argv` holds the arguments in the ANSI code page, which cannot spell every file name; the wide
// command line can.
std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
        arg.pop_back(); // the terminating zero
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
}
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}
#endif

} // namespace

int PictureSetToolMain(int argc, char** argv, const TPictureSetProgram& program) {
    return RunPictureSetTool(Utf8Arguments(argc, argv), program, std::cout, std::cerr);
}

} // namespace kubrix::drawing
