#pragma once

#include "shell/export/SafeFile.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace kubrix {

// Print and JPEG save commands of one exercise window ("&Drucken", "Speichern (*.&JPG)").
// Neither touches the exercise. The dialogs sit behind replaceable functions so tests can
// answer them; by default the real Qt dialogs are shown.
class TWindowExport {
public:
    // Shows the print dialog for the printer, printing into a file offered in `folder`; true when
    // the user confirmed.
    using TPrintDialog =
        std::function<bool(QPrinter& printer, QWidget* parent, const QString& folder)>;
    // Shows the save dialog starting in `folder` with `lastName` (the full name chosen last in
    // this window, empty the first time) offered; the chosen full name, or nothing on cancel.
    using TSaveDialog = std::function<std::optional<QString>(QWidget* parent, const QString& folder,
                                                             const QString& lastName)>;

    // window: the exercise window (captured with frame, title and menu bar for saving);
    // clientArea: the widget below its menu bar (printed). Both outlive this object.
    TWindowExport(QWidget* window, QWidget* clientArea);
    ~TWindowExport();

    void Print(); // DruckenClick
    void Save();  // GrafikClick

    void SetPrintDialog(TPrintDialog dialog) { printDialog_ = std::move(dialog); }
    void SetSaveDialog(TSaveDialog dialog) { saveDialog_ = std::move(dialog); }
    void SetFileWriter(TFileWriter writer) { writer_ = std::move(writer); }

private:
    QPrinter& Printer();

    QWidget* window_;
    QWidget* clientArea_;
    std::unique_ptr<QPrinter> printer_;
    QString lastName_;
    TPrintDialog printDialog_;
    TSaveDialog saveDialog_;
    TFileWriter writer_ = WriteAll;
};

// The whole window, frame, title bar and menu bar included, at its outer size in the screen's
// device pixels: as shown on the screen, or, where part of it lies off the screen, drawn from its
// widgets inside a frame and title bar drawn by the style.
QImage CaptureWindow(QWidget& window);

// The folder the save and print-to-file dialogs of every window start in: of the folder chosen
// last in this run, the school's folder and the user's pictures, documents and home folders the
// first that exists; never the program's own folder, where a pupil's account may not write.
QString SaveFolder();

// The school's folder for pictures and printouts; empty for none.
void SetConfiguredSaveFolder(const QString& folder);

} // namespace kubrix
