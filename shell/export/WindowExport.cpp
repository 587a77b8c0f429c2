#include "shell/export/WindowExport.h"

#include "shell/export/FileDialog.h"
#include "shell/export/JpegFile.h"
#include "shell/export/PrintPage.h"
#include "shell/placement/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

struct TSaveFolders {
    QString Configured;
    QString Chosen;
};

TSaveFolders& ProgramSaveFolders() {
    static TSaveFolders folders;
    return folders;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent, const QString& folder) {
    QPrintDialog dialog(&printer, parent);
    new TWindowPlacement(dialog, parent);
    // Qt's own dialog offers a file in the working or the home folder; the native Windows dialog
    // has no such field.
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file != nullptr && printer.outputFileName().isEmpty()) {
        QString name = QFileInfo(file->text()).fileName();
        if (name.isEmpty()) {
            name = QStringLiteral("Ausdruck.pdf");
        }
        file->setText(QDir(folder).filePath(name));
    }
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> ShowSaveDialog(QWidget* parent, const QString& folder,
                                      const QString& lastName) {
    return RunFileDialog(parent, [&](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("JPEG-Grafikdatei (*.jpg)"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDirectory(folder);
        dialog.selectFile(lastName);
    });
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

// A frame and title bar as the style draws them for a window inside another (title, icon and
// the title bar's buttons), in the window manager's frame size; the title's letters fit its
// height.
void DrawFrame(QPainter& painter, const QWidget& window, QSize outer, const QMargins& frame) {
    painter.fillRect(QRect(QPoint(0, 0), outer), window.palette().color(QPalette::Mid));
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.rect = QRect(frame.left(), 0, outer.width() - frame.left() - frame.right(), frame.top());
    bar.text = window.windowTitle();
    bar.icon = window.windowIcon();
    bar.titleBarFlags = window.windowFlags();
    bar.titleBarState = window.windowState();
    bar.subControls = QStyle::SC_All;
    bar.state |= QStyle::State_Active;
    QFont title = window.font();
    title.setPixelSize(std::max(1, frame.top() * 2 / 3));
    painter.setFont(title);
    window.style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, &window);
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, parent);
    new TWindowPlacement(box, parent);
    box.exec();
}

// The name written is formed from the one chosen; where it names another file than the one the
// pupil confirmed ("Aufgabe 1.2" writes "Aufgabe 1.jpg") and that file exists, the pupil decides.
bool MayWrite(QWidget* parent, const QString& chosen, const QString& path) {
    if (QFileInfo(chosen) == QFileInfo(path) || !QFileInfo::exists(path)) {
        return true;
    }
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Bestätigung"),
        QStringLiteral("Die Datei %1 gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.setDefaultButton(QMessageBox::No);
    new TWindowPlacement(box, parent);
    return box.exec() == QMessageBox::Yes;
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
    if (!printDialog_(printer, window_, SaveFolder())) {
        return;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString folder = QFileInfo(printer.outputFileName()).absolutePath();
        if (QFileInfo(folder).isDir()) {
            ProgramSaveFolders().Chosen = folder;
        }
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

    const std::optional<QString> chosen = saveDialog_(window_, SaveFolder(), lastName_);
    if (!chosen) {
        return;
    }
    lastName_ = *chosen;
    const QString folder = QFileInfo(*chosen).absolutePath();
    ProgramSaveFolders().Chosen = folder;
    const QString name = FormJpegName(*chosen);
    const QString path = QDir(folder).filePath(name);
    if (!MayWrite(window_, *chosen, path)) {
        return;
    }

    TWriteResult result = TWriteResult::CannotWrite;
    {
        TWaitCursor wait;
        const QByteArray jpeg = EncodeJpeg(picture);
        if (!jpeg.isEmpty()) {
            result = WriteFileSafely(path, jpeg, writer_);
        }
    }
    if (result == TWriteResult::CannotCreate) {
        ShowError(window_, QStringLiteral("Datei %1 kann nicht erstellt werden").arg(name));
    } else if (result == TWriteResult::CannotWrite) {
        ShowError(window_, QStringLiteral("Datei %1 kann nicht geschrieben werden").arg(name));
    }
}

QImage CaptureWindow(QWidget& window) {
    // The native window's geometry as the window system last reported it: the widget's own frame
    // can still be the one of the window manager's first, half-made frame.
    const QWindow* native = window.windowHandle();
    const QRect frame = native != nullptr ? native->frameGeometry() : window.frameGeometry();
    const QRect inner = native != nullptr ? native->geometry() : window.geometry();
    // At the screen's device pixels, as the screen shows the window at any display scale.
    const qreal ratio = window.devicePixelRatioF();
    QImage picture((QSizeF(frame.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    if (!window.screen()->geometry().contains(frame)) {
        // Part of it lies off the screen, where no pixels can be taken: the whole window is
        // drawn from its widgets, inside a frame and title bar drawn by the style.
        // The frame in device pixels: the window manager does not scale it with the display.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        DrawFrame(painter, window, picture.size(),
                  QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom()) *
                      ratio);
        painter.restore();
        window.render(&painter, inner.topLeft() - frame.topLeft());
        return picture;
    }
    // Some platforms (offscreen) grab only inside a window's client area; the frame then
    // stays black.
    for (const QRect& wanted : {frame, inner}) {
        const QPixmap pixels = GrabFromScreen(*window.screen(), wanted);
        if (!pixels.isNull()) {
            painter.drawPixmap(wanted.topLeft() - frame.topLeft(), pixels);
            break;
        }
    }
    return picture;
}

QString SaveFolder() {
    const TSaveFolders& folders = ProgramSaveFolders();
    QStringList candidates{folders.Chosen, folders.Configured};
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation,
                                QStandardPaths::HomeLocation}) {
        candidates << QStandardPaths::writableLocation(location);
    }
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

void SetConfiguredSaveFolder(const QString& folder) {
    ProgramSaveFolders().Configured = folder;
}

} // namespace kubrix
