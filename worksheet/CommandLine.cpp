/*
 * Takes the program's arguments to a worksheet on disk: parse, start Qt, plan the sheet, lay it
 * out as files, write them, then report on stdout. Help and usage errors return before Qt is
 * started. One seed is settled before planning and printed at the end, so the user learns it even
 * when it was drawn at random.
 */
#include "worksheet/CommandLine.h"

#include "shell/font/DesignFont.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/plan/SheetOptions.h"
#include "worksheet/render/SheetFile.h"

#include <QGuiApplication>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kubrix::worksheet {

namespace {

constexpr int kUsageStatus = 2;

QtMessageHandler gQtHandler = nullptr;

// Qt looks for a Wayland socket in XDG_RUNTIME_DIR while it starts, even on the offscreen
// platform, and warns when the variable is unset; a sheet written to a file needs no such folder.
void WithoutRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        gQtHandler(type, context, message);
    }
}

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
    // value_or evaluates its argument first, so the random device is read even when the options
    // give a seed.
    const std::uint32_t seed = options.Seed.value_or(std::random_device()());

    // Fonts need a GUI application; the command line needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must precede the QGuiApplication, which picks its platform plugin while it is
        // constructed; a platform already set in the environment stays.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt sees just the program name and keeps a reference to this variable, so it has to outlive
    // the application.
    int qtArgc = 1;
    gQtHandler = qInstallMessageHandler(WithoutRuntimeDirWarning);
    QGuiApplication application(qtArgc, argv);
    // The filter is in place just for the constructor; later messages go straight to the previous
    // handler.
    qInstallMessageHandler(gQtHandler);
    InstallDesignFont();

    if (const std::optional<std::string> note = GroupNote(options)) {
        std::cout << *note << "\n";
    }
    const TSheet sheet = PlanSheet(options, seed, SheetDate());
    const std::vector<TSheetFile> files =
        SheetFiles(sheet, options.Key, QString::fromStdString(options.Output));
    const QString error = WriteSheetFiles(files);
    if (!error.isEmpty()) {
        std::cerr << "kubrix-arbeitsblatt: " << error.toStdString() << "\n";
        // Same status as a usage error, but without the usage text, since the options were
        // accepted.
        return kUsageStatus;
    }
    for (const TSheetFile& file : files) {
        std::cout << file.Path.toStdString() << ": " << file.Pages.size()
                  << (file.Pages.size() == 1 ? " Seite\n" : " Seiten\n");
    }
    std::cout << "Blatt-Code " << sheet.Code << ", Seed " << seed << ", Würfelkante "
              << sheet.EdgeMm << " mm\n";
    return 0;
}

} // namespace kubrix::worksheet
