#pragma once

#include "worksheet/plan/SheetOptions.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QVBoxLayout;

namespace kubrix::worksheet {

struct TSheet;

// The teacher's window: program, task, difficulty, count, groups, size, points, where the key
// goes, and the seed or a sheet code; "Vorschau" shows every page the files get, key included;
// "Als PDF speichern…", "Drucken…" and "Lösungen drucken…" go through Qt's dialogs. The dialogs
// sit behind replaceable functions, so that tests can answer them.
class TWorksheetWindow : public QWidget {
    Q_OBJECT
public:
    // The chosen file name, or nothing on cancel.
    using TSaveDialog = std::function<std::optional<QString>(QWidget* parent)>;
    // True when the user confirmed printing on the printer.
    using TPrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // Tells the user what went wrong.
    using TErrorBox = std::function<void(QWidget* parent, const QString& message)>;
    // True when the user lets the file be replaced.
    using TReplaceBox = std::function<bool(QWidget* parent, const QString& path)>;

    TWorksheetWindow(QWidget* parent = nullptr);
    ~TWorksheetWindow() override;

    void SetSaveDialog(TSaveDialog dialog) { saveDialog_ = std::move(dialog); }
    void SetPrintDialog(TPrintDialog dialog) { printDialog_ = std::move(dialog); }
    void SetErrorBox(TErrorBox box) { errorBox_ = std::move(box); }
    void SetReplaceBox(TReplaceBox box) { replaceBox_ = std::move(box); }

    // What the controls ask for, without an output file; no seed while its field holds none.
    TSheetOptions Options() const;

    void Preview();  // btnVorschau
    void Save();     // btnSpeichern
    void Print();    // btnDrucken
    void PrintKey(); // btnLoesungenDrucken
    void NewSeed();  // btnNeuerSeed
    void TakeCode(); // btnCode: the controls set to the typed sheet code

private:
    void FitChoices();
    // The sheet the controls ask for, planned once for the same options and day; nothing when
    // they ask for none (the teacher has been told why).
    const TSheet* MakeSheet();
    void PrintPart(bool key);

    QComboBox* program_;
    QComboBox* task_;
    QComboBox* difficulty_;
    QSpinBox* count_;
    QSpinBox* groups_;
    QComboBox* size_;
    QCheckBox* points_;
    QComboBox* key_;
    QLineEdit* seed_;
    QLineEdit* code_;
    QLabel* note_;
    QWidget* pages_;
    QVBoxLayout* pageList_;
    TSaveDialog saveDialog_;
    TPrintDialog printDialog_;
    TErrorBox errorBox_;
    TReplaceBox replaceBox_;
    struct TPlanned;
    std::unique_ptr<TPlanned> planned_;
};

// Shows the window until it is closed.
int RunWindow(int argc, char** argv);

} // namespace kubrix::worksheet
