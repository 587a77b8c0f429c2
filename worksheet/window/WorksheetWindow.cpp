#include "worksheet/window/WorksheetWindow.h"

#include "shell/font/DesignFont.h"
#include "shell/windows/ProgramEntry.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetFile.h"
#include "worksheet/render/SheetPainter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <random>

namespace kubrix::worksheet {

namespace {

// The preview shows the page this many pixels to the millimetre, about a third of its size.
constexpr double kPreviewDotsPerMm = 2.0;

QString SeedText(std::uint32_t seed) {
    return QString::number(seed);
}

std::uint32_t RandomSeed() {
    return std::random_device()();
}

std::optional<QString> AskFileName(QWidget* parent) {
    const QString name = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Arbeitsblatt als PDF speichern"),
        QStringLiteral("arbeitsblatt.pdf"), QStringLiteral("PDF-Dokumente (*.pdf)"));
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

bool AskPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Kubrix-Arbeitsblatt"), message);
}

QComboBox* Choice(QWidget* parent, const char* name, const QString& accessible,
                  const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->addItems(items);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TWorksheetWindow::TWorksheetWindow(const TSheetPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures), saveDialog_(AskFileName), printDialog_(AskPrinter),
      errorBox_(ShowError) {
    setObjectName(QStringLiteral("frmArbeitsblatt"));
    setWindowTitle(QStringLiteral("Kubrix-Arbeitsblatt"));

    QStringList programs;
    for (int p = 1; p <= 3; ++p) {
        programs << QString::fromStdString(ProgramDescription(p).Title);
    }
    program_ = Choice(this, "cmbProgramm", QStringLiteral("Programm"), programs);
    task_ =
        Choice(this, "cmbAufgabe", QStringLiteral("Aufgabe"),
               {QStringLiteral("Frontalriss erkennen"), QStringLiteral("Normalrisse zeichnen")});
    difficulty_ = Choice(this, "cmbSchwierigkeit", QStringLiteral("Schwierigkeit"),
                         {QStringLiteral("Schwierigkeit 1"), QStringLiteral("Schwierigkeit 2")});
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("spnAnzahl"));
    count_->setAccessibleName(QStringLiteral("Anzahl der Körper"));
    count_->setMinimum(1);
    seed_ = new QLineEdit(SeedText(RandomSeed()), this);
    seed_->setObjectName(QStringLiteral("edtSeed"));
    seed_->setAccessibleName(QStringLiteral("Seed"));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed_));
    QPushButton* newSeed = Button(this, "btnNeuerSeed", QStringLiteral("&Andere Körper"));
    QPushButton* preview = Button(this, "btnVorschau", QStringLiteral("&Vorschau"));
    QPushButton* save = Button(this, "btnSpeichern", QStringLiteral("Als PDF &speichern…"));
    QPushButton* print = Button(this, "btnDrucken", QStringLiteral("&Drucken…"));
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("imgVorschau"));
    preview_->setAccessibleName(QStringLiteral("Vorschau der ersten Seite"));
    preview_->setFixedSize(qRound(kPageWidth * kPreviewDotsPerMm),
                           qRound(kPageHeight * kPreviewDotsPerMm));
    preview_->setFrameShape(QFrame::Box);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_);
    seedRow->addWidget(newSeed);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Programm:"), program_);
    form->addRow(QStringLiteral("A&ufgabe:"), task_);
    form->addRow(QStringLiteral("S&chwierigkeit:"), difficulty_);
    form->addRow(QStringLiteral("A&nzahl der Körper:"), count_);
    auto* seedLabel = new QLabel(QStringLiteral("S&eed:"), this);
    seedLabel->setBuddy(seed_);
    form->addRow(seedLabel, seedRow);
    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    controls->addWidget(preview);
    controls->addWidget(save);
    controls->addWidget(print);
    controls->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(preview_);

    FitCount();
    count_->setValue(std::min(6, count_->maximum()));
    connect(program_, &QComboBox::currentIndexChanged, this, &TWorksheetWindow::FitCount);
    connect(difficulty_, &QComboBox::currentIndexChanged, this, &TWorksheetWindow::FitCount);
    connect(newSeed, &QPushButton::clicked, this, &TWorksheetWindow::NewSeed);
    connect(preview, &QPushButton::clicked, this, &TWorksheetWindow::Preview);
    connect(save, &QPushButton::clicked, this, &TWorksheetWindow::Save);
    connect(print, &QPushButton::clicked, this, &TWorksheetWindow::Print);
}

TWorksheetWindow::~TWorksheetWindow() = default;

// The count can go no higher than the bodies the program has at that difficulty.
void TWorksheetWindow::FitCount() {
    count_->setMaximum(BodyCount(program_->currentIndex() + 1, difficulty_->currentIndex() + 1));
}

TSheetOptions TWorksheetWindow::Options() const {
    TSheetOptions options;
    options.Program = program_->currentIndex() + 1;
    options.Task = task_->currentIndex() == 0 ? TTaskKind::Frontalriss : TTaskKind::Normalriss;
    options.Difficulty = difficulty_->currentIndex() + 1;
    options.Count = count_->value();
    options.Seed = ParseSeed(seed_->text().toStdString());
    return options;
}

std::optional<TSheet> TWorksheetWindow::MakeSheet() {
    const TSheetOptions options = Options();
    if (!options.Seed) {
        errorBox_(this, QStringLiteral("Der Seed muss eine ganze Zahl von 0 bis 4294967295 sein."));
        return std::nullopt;
    }
    if (const std::optional<std::string> problem = CheckOptions(options)) {
        errorBox_(this, QString::fromStdString(*problem));
        return std::nullopt;
    }
    return PlanSheet(options, *options.Seed, SheetDate());
}

void TWorksheetWindow::Preview() {
    const std::optional<TSheet> sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage page = PageImage(*sheet, 0, pictures_, kPreviewDotsPerMm * ratio);
    page.setDevicePixelRatio(ratio);
    preview_->setPixmap(QPixmap::fromImage(page));
}

void TWorksheetWindow::Save() {
    const std::optional<TSheet> sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    const std::optional<QString> name = saveDialog_(this);
    if (!name) {
        return;
    }
    const QString error = WriteSheetPdf(*sheet, pictures_, *name);
    if (!error.isEmpty()) {
        errorBox_(this, error);
    }
}

void TWorksheetWindow::Print() {
    const std::optional<TSheet> sheet = MakeSheet();
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!printDialog_(printer, this)) {
        return;
    }
    const QString error = PrintSheet(*sheet, pictures_, printer);
    if (!error.isEmpty()) {
        errorBox_(this, error);
    }
}

void TWorksheetWindow::NewSeed() {
    seed_->setText(SeedText(RandomSeed()));
    Preview();
}

int RunWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallGermanTranslations(application);
    InstallDesignFont();
    const TSheetPictures pictures;
    TWorksheetWindow window(pictures);
    window.show();
    window.Preview();
    return QApplication::exec();
}

} // namespace kubrix::worksheet
