/*
 * Builds the window in which a teacher chooses a worksheet, looks at its pages, saves it as PDF,
 * prints it or brings it back from its code. The controls themselves hold the choices: Options()
 * reads them afresh, and FitChoices() keeps limits, size labels and the note in step with them.
 * Preview, Save and PrintPart start with MakeSheet(), which reports a bad choice and returns null,
 * or hands out the planned sheet, planned anew when the choices or the date have changed. NewSeed
 * and TakeCode change the controls and then run Preview. Dialogs and message boxes are called
 * through replaceable functions, so a test can answer them.
 */
#include "worksheet/window/WorksheetWindow.h"

#include "programs/Programs.h"
#include "shell/export/FileDialog.h"
#include "shell/font/DesignFont.h"
#include "shell/windows/ProgramEntry.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetFile.h"
#include "worksheet/render/SheetPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <random>

namespace kubrix::worksheet {

namespace {

// The preview shows each page this many pixels to the millimetre, about a third of its size.
constexpr double kPreviewDotsPerMm = 2.0;

// In the order of TSheetSize, as the row in the size list is cast to that type. FitChoices builds
// the full labels from these names, so they stay free of the edge length.
const QStringList kSizeNames{QStringLiteral("klein"), QStringLiteral("mittel"),
                             QStringLiteral("groß")};

// The value has 32 bits, so written out it has at most 10 digits and fits the seed field's
// validator.
std::uint32_t RandomSeed() {
    return std::random_device()();
}

std::optional<QString> AskFileName(QWidget* parent) {
    return RunFileDialog(parent, [](QFileDialog& dialog) {
        dialog.setWindowTitle(QStringLiteral("Arbeitsblatt als PDF speichern"));
        dialog.setNameFilter(QStringLiteral("PDF-Dokumente (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without ".pdf" still makes a file that opens as a PDF.
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QStringLiteral("arbeitsblatt.pdf"));
    });
}

// The dialog writes its settings straight into the caller's printer. False means it was cancelled.
bool AskPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Kubrix-Arbeitsblatt"), message);
}

// Anything but a clear Yes, closing the box included, counts as no.
bool AskReplace(QWidget* parent, const QString& path) {
    return QMessageBox::question(parent, QStringLiteral("Kubrix-Arbeitsblatt"),
                                 QStringLiteral("Die Datei \u201E%1\u201C gibt es schon. "
                                                "Soll sie ersetzt werden?")
                                     .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes;
}

// The object name is what the tests find the control by. The order of the items matters wherever
// the row is turned into a value by a cast, as for task, size and key.
QComboBox* Choice(QWidget* parent, const char* name, const QString& accessible,
                  const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->addItems(items);
    return box;
}

// The range starts at 1, so an empty sheet or zero groups cannot be chosen.
QSpinBox* Number(QWidget* parent, const char* name, const QString& accessible, int most) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setRange(1, most);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The pages the chosen files get, sheet first.
std::vector<const TPage*> PagesOf(const TSheet& sheet, TKeyPlace key) {
    std::vector<const TPage*> pages;
    // Asks SheetFiles for the division into files, as Save does, so preview and saved files agree
    // on pages and order. No file is written here; the name is needed just for the call. The pages
    // are passed on as bare pointers, to be used while the sheet is alive.
    for (const TSheetFile& file : SheetFiles(sheet, key, QStringLiteral("vorschau.pdf"))) {
        pages.insert(pages.end(), file.Pages.begin(), file.Pages.end());
    }
    return pages;
}

} // namespace

// Starts with the real dialogs; the setters can swap them later. The controls are built first,
// then laid out, then fitted to one another, and connected last.
TWorksheetWindow::TWorksheetWindow(QWidget* parent)
    : QWidget(parent), saveDialog_(AskFileName), printDialog_(AskPrinter), errorBox_(ShowError),
      replaceBox_(AskReplace) {
    setObjectName(QStringLiteral("frmArbeitsblatt"));
    setWindowTitle(QStringLiteral("Kubrix-Arbeitsblatt"));

    program_ = Choice(this, "cmbProgramm", QStringLiteral("Programm"), {});
    for (const TProgram& program : Programs()) {
        // The program's number is stored with the row, so Options() and TakeCode() do not depend
        // on the order of the list.
        program_->addItem(QString::fromStdString(program.Description().Title), program.Number);
    }
    // The rows stand in the order of TTaskKind, because Options() casts the row to it. A new task
    // has to go into both at the same place.
    task_ = Choice(this, "cmbAufgabe", QStringLiteral("Aufgabe"),
                   {QStringLiteral("Frontalriss erkennen"), QStringLiteral("Normalrisse zeichnen"),
                    QStringLiteral("Frontalriss zeichnen")});
    difficulty_ = Choice(this, "cmbSchwierigkeit", QStringLiteral("Schwierigkeit"),
                         {QStringLiteral("Schwierigkeit 1"), QStringLiteral("Schwierigkeit 2")});
    // A maximum of 1 is just the start; FitChoices() sets the real one from program and
    // difficulty.
    count_ = Number(this, "spnAnzahl", QStringLiteral("Anzahl der Körper"), 1);
    groups_ = Number(this, "spnGruppen", QStringLiteral("Gruppen"), kMaxGroups);
    size_ = Choice(this, "cmbGroesse", QStringLiteral("Größe"), kSizeNames);
    size_->setCurrentIndex(static_cast<int>(TSheetSize::Mittel));
    points_ = new QCheckBox(QStringLiteral("Pun&kte angeben"), this);
    points_->setObjectName(QStringLiteral("chkPunkte"));
    points_->setChecked(true);
    // Row order is that of TKeyPlace, cast in Options().
    key_ = Choice(this, "cmbLoesungen", QStringLiteral("Lösungen"),
                  {QStringLiteral("als eigene Datei"), QStringLiteral("am Ende des Blatts"),
                   QStringLiteral("keine")});
    seed_ = new QLineEdit(QString::number(RandomSeed()), this);
    seed_->setObjectName(QStringLiteral("edtSeed"));
    seed_->setAccessibleName(QStringLiteral("Seed"));
    // Ten digits also let 9999999999 through, more than the 4294967295 a 32-bit seed can hold, and
    // the field can be left empty. MakeSheet() therefore still has to check that there is a seed.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed_));
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("edtCode"));
    code_->setAccessibleName(QStringLiteral("Blatt-Code"));
    QPushButton* newSeed = Button(this, "btnNeuerSeed", QStringLiteral("&Andere Körper"));
    QPushButton* takeCode = Button(this, "btnCode", QStringLiteral("Ü&bernehmen"));
    QPushButton* preview = Button(this, "btnVorschau", QStringLiteral("&Vorschau"));
    QPushButton* save = Button(this, "btnSpeichern", QStringLiteral("Als PDF spe&ichern…"));
    QPushButton* print = Button(this, "btnDrucken", QStringLiteral("&Drucken…"));
    QPushButton* printKey =
        Button(this, "btnLoesungenDrucken", QStringLiteral("&Lösungen drucken…"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblHinweis"));
    note_->setWordWrap(true);

    // Made without a parent, as the scroll area takes ownership in setWidget().
    pages_ = new QWidget;
    pages_->setObjectName(QStringLiteral("pnlSeiten"));
    pageList_ = new QVBoxLayout(pages_);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrVorschau"));
    scroll->setAccessibleName(QStringLiteral("Vorschau aller Seiten"));
    scroll->setWidget(pages_);
    // Lets the panel grow as Preview() adds pages to its layout.
    scroll->setWidgetResizable(true);
    // A page, the list's margins and a vertical scroll bar.
    scroll->setMinimumSize(qRound(kPageWidth * kPreviewDotsPerMm) + 60,
                           qRound(kPageHeight * kPreviewDotsPerMm) + 20);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_);
    seedRow->addWidget(newSeed);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_);
    codeRow->addWidget(takeCode);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Programm:"), program_);
    form->addRow(QStringLiteral("A&ufgabe:"), task_);
    form->addRow(QStringLiteral("S&chwierigkeit:"), difficulty_);
    form->addRow(QStringLiteral("A&nzahl der Körper:"), count_);
    form->addRow(QStringLiteral("&Gruppen:"), groups_);
    form->addRow(QStringLiteral("G&röße:"), size_);
    form->addRow(QString(), points_);
    form->addRow(QStringLiteral("Lö&sungen:"), key_);
    // QFormLayout gives a label its buddy when the row is a widget, but not when it is a layout.
    // For the seed and code rows the buddy is set by hand, or their Alt shortcuts would lead
    // nowhere.
    auto* seedLabel = new QLabel(QStringLiteral("S&eed:"), this);
    seedLabel->setBuddy(seed_);
    form->addRow(seedLabel, seedRow);
    auto* codeLabel = new QLabel(QStringLiteral("Blatt-C&ode:"), this);
    codeLabel->setBuddy(code_);
    form->addRow(codeLabel, codeRow);
    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    controls->addWidget(note_);
    for (QPushButton* button : {preview, save, print, printKey}) {
        controls->addWidget(button);
    }
    controls->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(scroll, 1);

    // Needs the controls and the note to exist, since it reads and writes them. It has to run
    // before the count is set: with the first maximum of 1, a 6 would become 1.
    FitChoices();
    count_->setValue(std::min(6, count_->maximum()));
    // Connected after the starting values are in place, so setting those does not run FitChoices()
    // over and over.
    for (QComboBox* box : {program_, task_, difficulty_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TWorksheetWindow::FitChoices);
    }
    for (QSpinBox* box : {count_, groups_}) {
        connect(box, &QSpinBox::valueChanged, this, &TWorksheetWindow::FitChoices);
    }
    connect(points_, &QCheckBox::toggled, this, &TWorksheetWindow::FitChoices);
    connect(newSeed, &QPushButton::clicked, this, &TWorksheetWindow::NewSeed);
    connect(takeCode, &QPushButton::clicked, this, &TWorksheetWindow::TakeCode);
    // Enter in the code field does the same as its button.
    connect(code_, &QLineEdit::returnPressed, this, &TWorksheetWindow::TakeCode);
    connect(preview, &QPushButton::clicked, this, &TWorksheetWindow::Preview);
    connect(save, &QPushButton::clicked, this, &TWorksheetWindow::Save);
    connect(print, &QPushButton::clicked, this, &TWorksheetWindow::Print);
    connect(printKey, &QPushButton::clicked, this, &TWorksheetWindow::PrintKey);
}

// The last planned sheet with the options and date it was planned from, which MakeSheet() compares
// to see whether it can be used again.
struct TWorksheetWindow::TPlanned {
    TSheetOptions Options;
    std::string Date;
    TSheet Sheet;
};

// Defined here because destroying what planned_ points to needs the complete TPlanned, which this
// file alone defines.
TWorksheetWindow::~TWorksheetWindow() = default;

// The count goes no higher than the bodies the program has at that difficulty; each size says
// how long a cube edge it gives; groups that must share bodies are told so.
void TWorksheetWindow::FitChoices() {
    // Lowering the maximum also cuts the current count: 28 becomes 8 when the new maximum is 8.
    // That change emits valueChanged and runs this method once more from inside; the inner run
    // finds the count within range, so it ends there. It must come before Options() is read, so
    // that edges and note are worked out for the count that remains.
    count_->setMaximum(BodyCount(program_->currentData().toInt(), difficulty_->currentIndex() + 1));
    const std::array<int, 3> edges = EdgesMm(Options());
    for (int i = 0; i < size_->count(); ++i) {
        // Changing the text of a row leaves the selection alone, so the chosen size stays chosen.
        size_->setItemText(i, QStringLiteral("%1 (Würfelkante %2 mm)")
                                  .arg(kSizeNames[i])
                                  .arg(edges[static_cast<std::size_t>(i)]));
    }
    const std::optional<std::string> note = GroupNote(Options());
    // Without a note the label is cleared, so an earlier warning does not outlast its cause.
    note_->setText(note ? QString::fromStdString(*note) : QString());
}

// Row numbers become values here: program by its stored number, difficulty as row plus 1, and
// task, size and key by a cast that relies on the list order. The seed may come back empty. That
// is no error at this point, because FitChoices() also calls this when no sheet is wanted yet.
TSheetOptions TWorksheetWindow::Options() const {
    TSheetOptions options;
    options.Program = program_->currentData().toInt();
    options.Task = static_cast<TTaskKind>(task_->currentIndex());
    options.Difficulty = difficulty_->currentIndex() + 1;
    options.Count = count_->value();
    options.Groups = groups_->value();
    options.Size = static_cast<TSheetSize>(size_->currentIndex());
    options.Points = points_->isChecked();
    options.Key = static_cast<TKeyPlace>(key_->currentIndex());
    options.Seed = ParseSeed(seed_->text().toStdString());
    return options;
}

// Returns null once the user has been told what is wrong, so callers just stop. Otherwise the
// pointer leads into planned_ and holds until a later call plans another sheet.
const TSheet* TWorksheetWindow::MakeSheet() {
    const TSheetOptions options = Options();
    if (!options.Seed) {
        errorBox_(this, QStringLiteral("Der Seed muss eine ganze Zahl von 0 bis 4294967295 sein."));
        return nullptr;
    }
    if (const std::optional<std::string> problem = CheckOptions(options)) {
        errorBox_(this, QString::fromStdString(*problem));
        return nullptr;
    }
    // Planning a sheet of many near misses takes seconds; saving and printing what the preview
    // shows need not plan it again.
    const std::string date = SheetDate();
    // The date counts as well as the options: a sheet planned under an earlier date is planned
    // again, so a window left open does not hand out an old date.
    if (!planned_ || planned_->Options != options || planned_->Date != date) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        planned_ = std::make_unique<TPlanned>(
            TPlanned{options, date, PlanSheet(options, *options.Seed, date)});
        QApplication::restoreOverrideCursor();
    }
    // Written even when the earlier plan is used again, since the field can be edited and may hold
    // something that does not belong to this sheet.
    code_->setText(QString::fromStdString(planned_->Sheet.Code));
    return &planned_->Sheet;
}

void TWorksheetWindow::Preview() {
    const TSheet* sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    // takeAt() removes the item from the layout but deletes neither it nor its label, so both are
    // deleted here. This happens after MakeSheet() succeeded, so after an error the last good
    // preview stays up.
    while (QLayoutItem* item = pageList_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qreal ratio = devicePixelRatioF();
    const std::vector<const TPage*> pages = PagesOf(*sheet, Options().Key);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Drawn in the screen's real pixels: at a ratio of 2 that is 4 dots to the millimetre.
        // Marking the image with the same ratio on the next line brings it back to 2 logical
        // pixels per millimetre, at the same size but sharper.
        QImage image = PageImage(*pages[i], kPreviewDotsPerMm * ratio);
        image.setDevicePixelRatio(ratio);
        auto* page = new QLabel(pages_);
        page->setObjectName(QStringLiteral("imgSeite%1").arg(i + 1));
        page->setAccessibleName(
            QStringLiteral("Vorschau, Seite %1 von %2").arg(i + 1).arg(pages.size()));
        page->setFrameShape(QFrame::Box);
        page->setPixmap(QPixmap::fromImage(image));
        // Holds the label to its picture's size, frame included, so a wide panel does not stretch
        // the page's border away from it.
        page->setFixedSize(page->sizeHint());
        pageList_->addWidget(page);
    }
}

void TWorksheetWindow::Save() {
    // The sheet comes before the dialog, so a wrong seed is reported without asking for a name
    // first.
    const TSheet* sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    const std::optional<QString> name = saveDialog_(this);
    if (!name) {
        return;
    }
    const std::vector<TSheetFile> files = SheetFiles(*sheet, Options().Key, *name);
    // The save dialog asked about the sheet's file; the key's is named after it.
    for (std::size_t i = 1; i < files.size(); ++i) {
        // The questions all come before the first write. One refusal ends the save with neither
        // the sheet nor its key changed.
        if (QFileInfo::exists(files[i].Path) && !replaceBox_(this, files[i].Path)) {
            return;
        }
    }
    // An empty text means the files were written; otherwise it is the message for the user.
    const QString error = WriteSheetFiles(files);
    if (!error.isEmpty()) {
        errorBox_(this, error);
    }
}

// Prints either the sheet or its key. The files are always divided as for a separate key, whatever
// the key list says, so the sheet prints without solutions and the key can be printed even when
// "keine" is chosen.
void TWorksheetWindow::PrintPart(bool key) {
    const TSheet* sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    const std::vector<TSheetFile> files =
        SheetFiles(*sheet, TKeyPlace::Separate, QStringLiteral("druck.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Cancelling ends the print without a message.
    if (!printDialog_(printer, this)) {
        return;
    }
    // The sheet is file 0 and the key file 1. With at(), a missing key would throw rather than
    // read past the end.
    const QString error = PrintPages(files.at(key ? 1 : 0), printer);
    if (!error.isEmpty()) {
        errorBox_(this, error);
    }
}

void TWorksheetWindow::Print() {
    PrintPart(false);
}

void TWorksheetWindow::PrintKey() {
    PrintPart(true);
}

// Keeps the other choices and changes just the seed, so the preview shows a sheet of the same kind
// drawn from the new number.
void TWorksheetWindow::NewSeed() {
    seed_->setText(QString::number(RandomSeed()));
    Preview();
}

void TWorksheetWindow::TakeCode() {
    const std::optional<TSheetOptions> read = ReadSheetCode(code_->text().toStdString());
    if (!read) {
        // The controls are still untouched here, so a mistyped code costs the teacher none of the
        // choices made.
        errorBox_(this, QStringLiteral("Der Blatt-Code \u201E%1\u201C ist ungültig, vielleicht "
                                       "vertippt.")
                            .arg(code_->text()));
        return;
    }
    // Program and difficulty go before the count, because each change runs FitChoices() and moves
    // the count's maximum. Coming from a program with 8 bodies, a count of 28 set first would be
    // cut to 8. Where the solutions go is not taken from the code; that list keeps its choice.
    program_->setCurrentIndex(program_->findData(read->Program));
    task_->setCurrentIndex(static_cast<int>(read->Task));
    difficulty_->setCurrentIndex(read->Difficulty - 1);
    count_->setValue(read->Count);
    groups_->setValue(read->Groups);
    size_->setCurrentIndex(static_cast<int>(read->Size));
    points_->setChecked(read->Points);
    seed_->setText(QString::number(*read->Seed));
    // Goes through the same checks as choices made by hand, and writes the planned sheet's code
    // back into the field.
    Preview();
}

// Translations and font are installed before the window is built, so its controls start out with
// them. The window is shown before the first preview, which reads the device pixel ratio of the
// window. That preview uses the starting choices and a random seed.
int RunWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallGermanTranslations(application);
    InstallDesignFont();
    TWorksheetWindow window;
    window.show();
    window.Preview();
    return QApplication::exec();
}

} // namespace kubrix::worksheet
