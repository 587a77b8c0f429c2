#include "worksheet/CommandLine.h"

#include "shell/font/DesignFont.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/plan/SheetOptions.h"
#include "worksheet/render/SheetFile.h"

#include <QGuiApplication>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace kubrix::worksheet {

namespace {

constexpr int kUsageStatus = 2;

int Fail(const std::string& message) {
    std::cerr << "kubrix-arbeitsblatt: " << message << "\n" << Usage();
    return kUsageStatus;
}

} // namespace

int RunCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = ParseCommandLine(args);
    if (std::holds_alternative<THelpRequest>(parsed)) {
        std::cout << Usage();
        return 0;
    }
    if (const auto* error = std::get_if<TUsageError>(&parsed)) {
        return Fail(error->Message);
    }
    const TSheetOptions& options = std::get<TSheetOptions>(parsed);
    const std::uint32_t seed = options.Seed.value_or(std::random_device()());

    // Fonts need a GUI application; the command line needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    InstallDesignFont();

    const TSheet sheet = PlanSheet(options, seed, SheetDate());
    const TSheetPictures pictures;
    const QString error = WriteSheetPdf(sheet, pictures, QString::fromStdString(options.Output));
    if (!error.isEmpty()) {
        std::cerr << "kubrix-arbeitsblatt: " << error.toStdString() << "\n";
        return kUsageStatus;
    }
    std::cout << options.Output << ": " << sheet.Pages.size() << " Seiten, Seed " << seed << "\n";
    return 0;
}

} // namespace kubrix::worksheet
