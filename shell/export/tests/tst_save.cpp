/*
 * Exercises TWindowExport::Save against a real window and a fresh temporary directory, judging it
 * by the JPEG left behind, the message boxes raised and the full directory listing. Most tests
 * swap the file dialog for a lambda that returns a path, or nullopt for cancel; the last two let
 * the real QFileDialog appear. The folder chosen last is shared by all exporters of the process,
 * so the test of the start folder has to come before anything that saves, and Qt Test runs the
 * slots in the order they are declared.
 */
#include "shell/export/WindowExport.h"
#include "shell/windows/testing/ModalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

using kubrix::TWindowExport;

namespace {

// An exercise-like window of outer size 800 x 600: menu bar, then a client area whose
// top-left corner is a red square.
class TWindow {
public:
    TWindow() {
        // A menu with a title gives the menu bar its height; the picture test needs that strip
        // above the client area.
        Window.menuBar()->addMenu(QStringLiteral("&Schließen"));
        Client = new QWidget;
        // The main window takes ownership of Client, and Square is Client's child, so both raw
        // pointers die with Window.
        Window.setCentralWidget(Client);
        Square = new QWidget(Client);
        Square->setGeometry(0, 0, 40, 40);
        // A plain child widget does not paint its palette's background unless told to; without
        // this the square would not show its colour.
        Square->setAutoFillBackground(true);
        Paint(Qt::red);
    }

    // Shows the window with its outer rectangle at (0, 0), 800 x 600.
    void Show() {
        Window.show();
        // The native window, and with it windowHandle(), exists only after show(). setGeometry()
        // takes the inner rectangle, so the frame is subtracted first: margins of 4 left, right
        // and below and 30 above give (4, 30) with 792 x 566.
        const QMargins frame = Window.windowHandle()->frameMargins();
        Window.setGeometry(QRect(0, 0, 800, 600).marginsRemoved(frame));
    }

    // Client area's top-left corner relative to the outer top-left corner.
    QPoint ClientOrigin() const {
        // mapTo() counts from the inside of the frame; the difference between geometry and
        // frameGeometry adds the frame's left and top widths.
        return Client->mapTo(&Window, QPoint(0, 0)) + Window.geometry().topLeft() -
               Window.frameGeometry().topLeft();
    }

    void Paint(const QColor& color) {
        QPalette palette = Square->palette();
        palette.setColor(QPalette::Window, color);
        Square->setPalette(palette);
        // Paints at once instead of queueing an update, so a colour changed from within a dialog
        // callback is on the window before the export goes on.
        Square->repaint();
    }

    QMainWindow Window;
    QWidget* Client;
    QWidget* Square;
};

QColor At(const QImage& image, QPoint point) {
    return image.pixelColor(point);
}

// JPEG is lossy, so pure red may come back slightly off: (254, 0, 0) passes, while (230, 0, 0)
// does not.
bool IsRed(const QColor& color) {
    return color.red() > 230 && color.green() < 25 && color.blue() < 25;
}

// Hidden entries are listed too, so a temporary file left behind under a dotted name would fail a
// comparison. The order is QDir's default, by name.
QStringList EntriesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// An unreadable file and an empty one both give an empty array; a caller who needs the difference
// must check for it.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSave : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and around each row of a
    // data-driven one, so no row sees the files of another.
    void init();
    void cleanup();
    void startFolderIsTheSchoolsThenTheUsers_data();
    void startFolderIsTheSchoolsThenTheUsers();
    void dialogStartsInStartFolderThenRemembersChoice();
    void savesWholeWindowAsCapturedBeforeDialog();
    void cancelWritesNothing();
    void replacingAsksOnlyForAFileNotChosen_data();
    void replacingAsksOnlyForAFileNotChosen();
    void uncreatableFileGivesErrorBox_data();
    void uncreatableFileGivesErrorBox();
    void failedWriteKeepsEarlierFileAndLeavesNothing();
    void realDialogOffersJpegFilterAndLastName();
    void realDialogLeavesNoSettingsBehind();

private:
    std::unique_ptr<TWindow> window_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSave::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TWindow>();
    window_->Show();
    // A failure here makes Qt Test skip the test function, so no test works on a window that never
    // reached the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window_->Window));
}

void TestSave::cleanup() {
    window_.reset();
    dir_.reset();
    // The override cursor belongs to the whole application: an hourglass left up by one test would
    // reach the next, so each test is checked for it here.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Runs first: nothing has been saved in this process before. A home of its own, as a pupil's
// account; the working folder, where the program's own lies, never counts.
void TestSave::startFolderIsTheSchoolsThenTheUsers_data() {
    // All three columns are relative to the temporary home. An empty "configured" means no school
    // folder is set, an empty "expected" means the home folder itself.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    const QStringList all{QStringLiteral("Pictures"), QStringLiteral("Documents"),
                          QStringLiteral("netz/7a")};
    QTest::newRow("the school's folder")
        << all << QStringLiteral("netz/7a") << QStringLiteral("netz/7a");
    // Documents and netz/7a exist as well, so this row also shows that pictures go before
    // documents and that an unconfigured folder is ignored.
    QTest::newRow("none set: pictures") << all << QString() << QStringLiteral("Pictures");
    QTest::newRow("the school's folder not there")
        << QStringList{QStringLiteral("Pictures")} << QStringLiteral("netz/7a")
        << QStringLiteral("Pictures");
    QTest::newRow("no pictures folder: documents")
        << QStringList{QStringLiteral("Documents")} << QString() << QStringLiteral("Documents");
    // With nothing to create, the loop in the test does not even make the home folder; it is still
    // the expected answer.
    QTest::newRow("neither: home") << QStringList{} << QString() << QString();
}

void TestSave::startFolderIsTheSchoolsThenTheUsers() {
    QFETCH(QStringList, existing);
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    const QString home = dir_->filePath(QStringLiteral("home"));
    for (const QString& folder : existing) {
        // mkpath() makes the missing parents too, so the home folder comes into being with its
        // first subfolder.
        QVERIFY(QDir(home).mkpath(folder));
    }
    // Must come before SaveFolder() is asked, so that the user's folders are looked up below the
    // temporary home. Qt reads their locations from user-dirs.dirs in XDG_CONFIG_HOME; an
    // inherited value could point Pictures somewhere else. Both variables stay set for the rest of
    // the process.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral(".config"))));
    // Set in every row, with an empty string where none is wanted, so the previous row's folder
    // does not carry over.
    kubrix::SetConfiguredSaveFolder(configured.isEmpty() ? QString()
                                                         : QDir(home).filePath(configured));

    const QString start = kubrix::SaveFolder();
    QCOMPARE(start, QDir::cleanPath(QDir(home).filePath(expected)));
    QVERIFY(start != QDir::currentPath());
    QVERIFY(start != QCoreApplication::applicationDirPath());

    QStringList folders;
    TWindowExport exporter(&window_->Window, window_->Client);
    // Notes the folder offered, then cancels: a completed save would be remembered and spoil the
    // start folder of the following rows.
    exporter.SetSaveDialog([&](QWidget*, const QString& folder, const QString&) {
        folders << folder;
        return std::nullopt;
    });
    exporter.Save();
    QCOMPARE(folders, QStringList{start});
}

// Saves three times: the first exporter with a choice, the same one cancelled, then an exporter of
// another window cancelled. The recorded arguments show which memory is shared between exporters
// and which belongs to one.
void TestSave::dialogStartsInStartFolderThenRemembersChoice() {
    const QString start = kubrix::SaveFolder();
    // The dot in the folder's name shows that the extension is cut from the file name alone:
    // ziel.ordner/bild.neu.png must become ziel.ordner/bild.jpg.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("ziel.ordner")));
    const QString chosen = dir_->filePath(QStringLiteral("ziel.ordner/bild.neu.png"));
    QStringList folders;
    QStringList lastNames;
    const auto answer = [&](const std::optional<QString>& choice) {
        // The choice is captured by value because the returned callback outlives the parameter it
        // came from; the two lists are captured by reference so that all callbacks fill the same
        // ones.
        return [&, choice](QWidget*, const QString& folder, const QString& lastName) {
            folders << folder;
            lastNames << lastName;
            return choice;
        };
    };

    TWindowExport first(&window_->Window, window_->Client);
    first.SetSaveDialog(answer(chosen));
    first.Save();
    first.SetSaveDialog(answer(std::nullopt));
    first.Save();

    TWindow otherWindow;
    TWindowExport second(&otherWindow.Window, otherWindow.Client);
    second.SetSaveDialog(answer(std::nullopt));
    second.Save();

    const QString target = dir_->filePath(QStringLiteral("ziel.ordner"));
    QCOMPARE(folders, (QStringList{start, target, target}));
    // The name offered again is the one chosen, bild.neu.png, not the bild.jpg that was written.
    // The second exporter shares the folder but starts without a name.
    QCOMPARE(lastNames, (QStringList{QString(), chosen, QString()}));
    QCOMPARE(kubrix::SaveFolder(), target);
    QCOMPARE(EntriesIn(target), QStringList{QStringLiteral("bild.jpg")});
}

void TestSave::savesWholeWindowAsCapturedBeforeDialog() {
    TWindowExport exporter(&window_->Window, window_->Client);
    exporter.SetSaveDialog([&](QWidget* parent, const QString&, const QString&) {
        // Whatever happens once the dialog is up is not in the picture.
        window_->Paint(Qt::blue);
        // A wrong parent is answered like a cancel, so no file appears and the size check below
        // fails. The name carries no extension; .jpg has to be added by the export.
        return parent == &window_->Window
                   ? std::optional<QString>(dir_->filePath(QStringLiteral("bild")))
                   : std::nullopt;
    });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Save();
    QVERIFY(boxes.Boxes().empty());

    const QImage picture(dir_->filePath(QStringLiteral("bild.jpg")));
    // Makes sure the window really got the outer size asked for; otherwise the picture's size
    // would prove nothing.
    QCOMPARE(window_->Window.frameGeometry(), QRect(0, 0, 800, 600));
    QCOMPARE(picture.size(), QSize(800, 600));
    // The red square sits below the menu bar: the picture holds the menu bar too.
    const QPoint client = window_->ClientOrigin();
    // Guards the sample 5 pixels above the client area: with a lower menu bar it could miss the
    // strip it is meant to hit.
    QVERIFY(client.y() > 10);
    // Samples relative to the client area: (20, 20) is the middle of the 40 x 40 square, (20, -5)
    // lies in the menu bar and (60, 20) is 20 pixels right of the square. Red in the first also
    // proves the capture came before the callback painted it blue.
    QVERIFY(IsRed(At(picture, client + QPoint(20, 20))));
    QVERIFY(!IsRed(At(picture, client + QPoint(20, -5))));
    QVERIFY(!IsRed(At(picture, client + QPoint(60, 20))));
}

void TestSave::cancelWritesNothing() {
    TWindowExport exporter(&window_->Window, window_->Client);
    // Answering nullopt stands for cancel; the save must then end without a message box and
    // without a trace in the directory.
    exporter.SetSaveDialog([](QWidget*, const QString&, const QString&) { return std::nullopt; });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Save();
    QVERIFY(boxes.Boxes().empty());
    QVERIFY(EntriesIn(dir_->path()).isEmpty());
}

// The name written is formed from the one chosen: a file of that name is replaced without a
// question when the pupil chose it, and only after "Ja" when the pupil chose another name.
void TestSave::replacingAsksOnlyForAFileNotChosen_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing"); // empty: none
    QTest::addColumn<QString>("answer");   // empty: no question is asked
    QTest::addColumn<QString>("written");
    // The chosen name already is the name written, so the existing file is replaced without a
    // question.
    QTest::newRow("the chosen file") << "Bild.jpg"
                                     << "Bild.jpg"
                                     << ""
                                     << "Bild.jpg";
    // Everything from the first dot on gives way to .jpg: bild.neu.png becomes bild.jpg, which
    // does not exist yet.
    QTest::newRow("a new file") << "bild.neu.png"
                                << ""
                                << ""
                                << "bild.jpg";
    // "Aufgabe 1.2" loses ".2" as if it were an extension and becomes "Aufgabe 1.jpg", a file the
    // user did not name, hence the question.
    QTest::newRow("another file, Nein") << "Aufgabe 1.2"
                                        << "Aufgabe 1.jpg"
                                        << "Nein"
                                        << "";
    QTest::newRow("another file, Ja") << "Aufgabe 1.2"
                                      << "Aufgabe 1.jpg"
                                      << "Ja"
                                      << "Aufgabe 1.jpg";
    // Bild.JPG is written as Bild.jpg; a difference in case alone already counts as another file.
    QTest::newRow("another case") << "Bild.JPG"
                                  << "Bild.jpg"
                                  << "Nein"
                                  << "";
}

void TestSave::replacingAsksOnlyForAFileNotChosen() {
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    // Deliberately no image: if these bytes survived where a replacement was due, QImage could not
    // load them and the size check would fail.
    const QByteArray earlier("an earlier file that is no picture");
    // The block closes the file, and so flushes it, before the export looks at it.
    if (!existing.isEmpty()) {
        QFile file(dir_->filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    TWindowExport exporter(&window_->Window, window_->Client);
    exporter.SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        return std::optional<QString>(dir_->filePath(chosen));
    });
    kubrix::test::TMessageBoxAnswerer boxes({}, answer);
    exporter.Save();

    if (answer.isEmpty()) {
        QVERIFY(boxes.Boxes().empty());
    } else {
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Question);
        QCOMPARE(boxes.Boxes()[0].Text,
                 QStringLiteral("Die Datei %1 gibt es schon. Ersetzen?").arg(existing));
        QCOMPARE(boxes.Boxes()[0].Buttons,
                 (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    }
    if (!written.isEmpty()) {
        QCOMPARE(QImage(dir_->filePath(written)).size(), QSize(800, 600));
    }
    if (!existing.isEmpty() && written.isEmpty()) {
        QCOMPARE(ReadAll(dir_->filePath(existing)), earlier);
    }
    // One file is expected in every row: where one existed, the written name is either the same or
    // empty, so the existing name stands for both. The "Nein" row expects "Aufgabe 1.jpg", the new
    // file row "bild.jpg".
    QStringList files{existing.isEmpty() ? written : existing};
    QCOMPARE(EntriesIn(dir_->path()), files);
}

void TestSave::uncreatableFileGivesErrorBox_data() {
    QTest::addColumn<QString>("chosen"); // below the temporary directory
    QTest::addColumn<bool>("blockWithFile");
    // Two ways for the target folder to be unusable: it does not exist, or a regular file stands
    // in its place.
    QTest::newRow("folder missing") << "fehlt/bild.neu.png" << false;
    QTest::newRow("folder is a file") << "sperre/bild.neu.png" << true;
}

void TestSave::uncreatableFileGivesErrorBox() {
    QFETCH(QString, chosen);
    QFETCH(bool, blockWithFile);
    if (blockWithFile) {
        QFile blocker(dir_->filePath(QStringLiteral("sperre")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Taken after the blocker is made, so the listing is empty in the first row and holds just
    // "sperre" in the second.
    const QStringList before = EntriesIn(dir_->path());
    TWindowExport exporter(&window_->Window, window_->Client);
    exporter.SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        return std::optional<QString>(dir_->filePath(chosen));
    });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Save();

    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].Title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Critical);
    // The message names the file to be written, bild.jpg, neither the name chosen nor its folder.
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("Datei bild.jpg kann nicht erstellt werden"));
    QVERIFY2(!boxes.Boxes()[0].WaitCursor, "hourglass still up over the error box");
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(EntriesIn(dir_->path()), before);
}

// First saves a good picture, then saves over it with a writer that stops halfway. The old bytes
// must survive, so new data may not touch the target until it has been written completely.
void TestSave::failedWriteKeepsEarlierFileAndLeavesNothing() {
    TWindowExport exporter(&window_->Window, window_->Client);
    exporter.SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        return std::optional<QString>(dir_->filePath(QStringLiteral("bild.jpg")));
    });
    exporter.Save();
    const QString path = dir_->filePath(QStringLiteral("bild.jpg"));
    const QByteArray earlier = ReadAll(path);
    // ReadAll() gives an empty array for a missing file as well; without this check the comparison
    // at the end could pass on two empty arrays.
    QVERIFY(!earlier.isEmpty());

    bool hourglass = false;
    // Runs in the middle of the save, the one moment when the hourglass can be observed. Half the
    // data reaches the file and false reports the failure.
    exporter.SetFileWriter([&](QIODevice& file, const QByteArray& data) {
        hourglass = QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        file.write(data.left(data.size() / 2));
        return false;
    });
    // A second picture in another colour cannot be mistaken for the first when the bytes are
    // compared.
    window_->Paint(Qt::green);
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Save();

    QVERIFY2(hourglass, "no hourglass while writing");
    // The chosen name is the one written, so no question about replacing appears and the error is
    // the single box.
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].Title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("Datei bild.jpg kann nicht geschrieben werden"));
    QVERIFY(!boxes.Boxes()[0].WaitCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(ReadAll(path), earlier);
    QCOMPARE(EntriesIn(dir_->path()), QStringList{QStringLiteral("bild.jpg")});
}

// The program's own dialog, answered from a timer: one filter, no overwrite question, and
// the name chosen last offered again.
void TestSave::realDialogOffersJpegFilterAndLastName() {
    // The two flags start with the opposite of what the test expects.
    struct TSeen {
        QStringList Filters;
        bool Save = false;
        bool AsksBeforeReplacing = true;
        QString Folder;
        QStringList Offered;
    };
    std::vector<TSeen> seen;
    QString answer;
    QTimer answerer;
    // Save() does not return while its dialog is open, so the dialog can only be answered from the
    // event loop it runs; the timer does that every 20 ms.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            // A dialog that has been closed can still be among the top-level widgets; only a
            // visible one is waiting for an answer.
            if (dialog && dialog->isVisible()) {
                seen.push_back({dialog->nameFilters(),
                                dialog->acceptMode() == QFileDialog::AcceptSave,
                                !dialog->testOption(QFileDialog::DontConfirmOverwrite),
                                dialog->directory().absolutePath(), dialog->selectedFiles()});
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
                    // Typed as a pupil would: selectFile() leaves a focused name field alone.
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name != nullptr);
                    name->setText(answer);
                    // accept() is protected in QFileDialog but public in QDialog. The call is
                    // virtual, so the file dialog's own version still runs.
                    static_cast<QDialog*>(dialog)->accept();
                }
            }
        }
    });
    answerer.start(20);

    // Another window saved into the temporary folder before.
    TWindowExport other(&window_->Window, window_->Client);
    other.SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        return std::optional<QString>(dir_->filePath(QStringLiteral("anderes")));
    });
    other.Save();

    TWindowExport exporter(&window_->Window, window_->Client);
    const QString chosen = dir_->filePath(QStringLiteral("bild.neu"));
    // The timer's lambda reads this variable by reference: a path makes it accept the next dialog,
    // an empty string makes it cancel.
    answer = chosen;
    exporter.Save();
    answer.clear();
    exporter.Save();

    // Each Save() must have shown one dialog, and each must have closed at its first answer.
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].Filters, QStringList{QStringLiteral("JPEG-Grafikdatei (*.jpg)")});
    QVERIFY(seen[0].Save);
    QVERIFY(!seen[0].AsksBeforeReplacing);
    QCOMPARE(seen[0].Folder, dir_->path());
    // With no name chosen yet, the dialog may report either nothing or its current folder.
    QVERIFY(seen[0].Offered.isEmpty() || QFileInfo(seen[0].Offered.first()).isDir());
    QCOMPARE(seen[1].Offered, QStringList{chosen});
    QCOMPARE(EntriesIn(dir_->path()),
             (QStringList{QStringLiteral("anderes.jpg"), QStringLiteral("bild.jpg")}));
}

// Qt's file dialog records its folders in the user's settings when it is destroyed: the one the
// program shows never is, so a whole run with the real dialog leaves no settings file.
void TestSave::realDialogLeavesNoSettingsBehind() {
    // Starts this same executable again for a single test function, with an empty settings folder
    // of its own, and looks into that folder once the process has ended.
    const QString config = dir_->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("realDialogOffersJpegFilterAndLastName")});
    // Also false when the process could not be started; the limit is one minute.
    QVERIFY(run.waitForFinished(60000));
    // Qt Test's exit code counts the failed tests; the merged output goes into the message so the
    // child's failure can be read here.
    QVERIFY2(run.exitCode() == 0, run.readAll().constData());
    QCOMPARE(EntriesIn(config), QStringList{});
}

// Creates the QApplication that widgets need and hands on the command line, which lets the
// settings test run one function by name. The moc file has to be included because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestSave)
#include "tst_save.moc"
