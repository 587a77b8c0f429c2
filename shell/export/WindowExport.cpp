#include "shell/export/WindowExport.h"

#include "shell/export/PrintPage.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

namespace kubrix {

namespace {

// The hourglass over all windows of the program while an object of this lives.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QString& ProgramSaveFolder() {
    static QString folder;
    return folder;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> ShowSaveDialog(QWidget* parent, const QString& folder,
                                      const QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("JPEG-Grafikdatei (*.jpg)"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(folder);
    if (!lastName.isEmpty()) {
        dialog.selectFile(lastName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// The part of the rectangle (global coordinates) that lies on the screen.
QPixmap GrabFromScreen(QScreen& screen, const QRect& rect) {
    const QRect shown = rect.intersected(screen.geometry());
    if (shown.isEmpty()) {
        return {};
    }
    const QPoint at = shown.topLeft() - screen.geometry().topLeft();
    return screen.grabWindow(0, at.x(), at.y(), shown.width(), shown.height());
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Fehler"), text);
}

} // namespace

TWindowExport::TWindowExport(QWidget* window, QWidget* clientArea)
    : window_(window), clientArea_(clientArea), printDialog_(ShowPrintDialog),
      saveDialog_(ShowSaveDialog) {}

TWindowExport::~TWindowExport() = default;

QPrinter& TWindowExport::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void TWindowExport::Print() {
    QPrinter& printer = Printer();
    if (!printDialog_(printer, window_)) {
        return;
    }
    QString error;
    {
        TWaitCursor wait;
        error = PrintImage(RenderClientArea(*clientArea_), printer);
    }
    if (!error.isEmpty()) {
        ShowError(window_, error);
    }
}

void TWindowExport::Save() {
    // Before the dialog opens, so the dialog is not in the picture.
    const QImage picture = CaptureWindow(*window_);

    QString& folder = ProgramSaveFolder();
    if (folder.isEmpty()) {
        folder = QDir::currentPath();
    }
    const std::optional<QString> chosen = saveDialog_(window_, folder, lastName_);
    if (!chosen) {
        return;
    }
    lastName_ = *chosen;
    folder = QFileInfo(*chosen).absolutePath();
    const QString name = FormJpegName(*chosen);

    TWriteResult result = TWriteResult::CannotWrite;
    {
        TWaitCursor wait;
        const QByteArray jpeg = EncodeJpeg(picture);
        if (!jpeg.isEmpty()) {
            result = WriteFileSafely(QDir(folder).filePath(name), jpeg, writer_);
        }
    }
    if (result == TWriteResult::CannotCreate) {
        ShowError(window_, QStringLiteral("Datei %1 kann nicht erstellt werden").arg(name));
    } else if (result == TWriteResult::CannotWrite) {
        ShowError(window_, QStringLiteral("Datei %1 kann nicht geschrieben werden").arg(name));
    }
}

QImage CaptureWindow(QWidget& window) {
    const QRect frame = window.frameGeometry();
    QImage picture(frame.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Some platforms (offscreen) grab only inside a window's client area; the frame then
    // stays black like the parts off the screen.
    for (const QRect& wanted : {frame, window.geometry()}) {
        const QPixmap pixels = GrabFromScreen(*window.screen(), wanted);
        if (!pixels.isNull()) {
            painter.drawPixmap(wanted.intersected(window.screen()->geometry()).topLeft() -
                                   frame.topLeft(),
                               pixels);
            break;
        }
    }
    return picture;
}

QString SaveFolder() {
    const QString& folder = ProgramSaveFolder();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

} // namespace kubrix
