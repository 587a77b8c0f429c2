#pragma once

#include "worksheet/plan/SheetOptions.h"
#include "worksheet/render/SheetPictures.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace kubrix::worksheet {

struct TSheet;

// The teacher's window: program, task, difficulty, count and seed; "Vorschau" shows the first
// page, "Als PDF speichern…" and "Drucken…" go through Qt's dialogs. The dialogs sit behind
// replaceable functions, so that tests can answer them.
class TWorksheetWindow : public QWidget {
    Q_OBJECT
public:
    // The chosen file name, or nothing on cancel.
    using TSaveDialog = std::function<std::optional<QString>(QWidget* parent)>;
    // True when the user confirmed printing on the printer.
    using TPrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // Tells the user what went wrong.
    using TErrorBox = std::function<void(QWidget* parent, const QString& message)>;

    explicit TWorksheetWindow(const TSheetPictures& pictures, QWidget* parent = nullptr);
    ~TWorksheetWindow() override;

    void SetSaveDialog(TSaveDialog dialog) { saveDialog_ = std::move(dialog); }
    void SetPrintDialog(TPrintDialog dialog) { printDialog_ = std::move(dialog); }
    void SetErrorBox(TErrorBox box) { errorBox_ = std::move(box); }

    // What the controls ask for, without an output file; no seed while its field holds none.
    TSheetOptions Options() const;

    void Preview(); // btnVorschau
    void Save();    // btnSpeichern
    void Print();   // btnDrucken
    void NewSeed(); // btnNeuerSeed

private:
    void FitCount();
    std::optional<TSheet> MakeSheet();

    const TSheetPictures& pictures_;
    QComboBox* program_;
    QComboBox* task_;
    QComboBox* difficulty_;
    QSpinBox* count_;
    QLineEdit* seed_;
    QLabel* preview_;
    TSaveDialog saveDialog_;
    TPrintDialog printDialog_;
    TErrorBox errorBox_;
};

// Shows the window until it is closed.
int RunWindow(int argc, char** argv);

} // namespace kubrix::worksheet
