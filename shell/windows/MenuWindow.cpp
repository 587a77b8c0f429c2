/*
 * Builds a main window of fixed size whose submenu entries lead to the exercise windows. An entry
 * is looked up in the description, which names a window and a setup; the menu then hides, and the
 * finished signal of that window brings it back. Until SetExercises has handed the windows in, the
 * entries do nothing. An accepted close is reported through Closed, which hiding does not emit.
 */
#include "shell/windows/MenuWindow.h"

#include "shell/placement/WindowPlacement.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/DeviceScale.h"
#include "shell/windows/ExerciseWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace kubrix {

namespace {

// Counted from the top left corner of the client area, so the menu bar above does not shift it.
constexpr QPoint kStartPictureAt{170, 50};

// 12 pt at the designed 96 dpi.
constexpr int kLabelPixels = 16;

} // namespace

TfrmMenu::TfrmMenu(const TProgramDescription& program, const TPictureCatalog& pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      program_(program) {
    setObjectName(QStringLiteral("frmMenu"));
    // The title bar stays empty: Qt would put the program's name into an empty title on X11
    // and Windows, so the title is one blank.
    setWindowTitle(QStringLiteral(" "));
    // The visible title is blank, so screen readers get the program's name from here.
    setAccessibleName(QString::fromStdString(program_.Title));
    setFont(DesignFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    BuildMenu();
    BuildClientArea(pictures);
    // The window follows its layout's size hint and cannot be resized by hand; the client area's
    // fixed size feeds that hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new TWindowPlacement(*this, nullptr);
}

void TfrmMenu::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Hauptmenu"));
    QAction* beenden = bar->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("Beenden"));
    // Leaves through close() and so through closeEvent, just as the close box does; both ways emit
    // Closed.
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    struct TSubmenu {
        // Refers to the string inside program_ without copying it.
        const std::string& Name;
        const char* Title;
        const char* EntryPrefix;
        TMenuEntry First;
        TMenuEntry Second;
    };
    const TSubmenu submenus[] = {
        {program_.FrontalMenuName, "&Frontalrisse", "Frontalriss", TMenuEntry::Frontalriss1,
         TMenuEntry::Frontalriss2},
        {program_.NormalMenuName, "&Normalrisse", "Normalriss", TMenuEntry::Normalriss1,
         TMenuEntry::Normalriss2},
    };
    for (const TSubmenu& submenu : submenus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(submenu.Title));
        menu->setObjectName(QString::fromStdString(submenu.Name));
        menu->menuAction()->setObjectName(QString::fromStdString(submenu.Name));
        int difficulty = 1;
        for (const TMenuEntry entry : {submenu.First, submenu.Second}) {
            // The ampersand stays in front of the number and makes the digit the access key. The
            // second entry under Normalrisse reads "Schwierigkeit &2" and is named Normalriss2.
            QAction* action = menu->addAction(QStringLiteral("Schwierigkeit &%1").arg(difficulty));
            action->setObjectName(QString::fromLatin1(submenu.EntryPrefix) +
                                  QString::number(difficulty));
            // The entry is captured by value because the loop variable is gone when the action
            // fires.
            connect(action, &QAction::triggered, this, [this, entry] { Open(entry); });
            ++difficulty;
        }
    }
}

void TfrmMenu::BuildClientArea(const TPictureCatalog& pictures) {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ToQt(kClientArea));
    setCentralWidget(client);

    auto* imgStart = new QLabel(client);
    imgStart->setObjectName(QStringLiteral("imgStart"));
    imgStart->setAccessibleName(
        QStringLiteral("Titelbild von %1").arg(QString::fromStdString(program_.Title)));
    // Without a start picture the label is just moved into place and stays empty, and no scale
    // handler is made.
    if (const QImage* picture = pictures.Find(program_.StartPicture.Ref)) {
        imgStart->setGeometry({kStartPictureAt, picture->size()});
        // The callback keeps a reference to the catalogue, so the catalogue must live as long as
        // the ratio can still change.
        auto* deviceScale = new TDeviceScale(*this, [this, imgStart, &pictures](qreal ratio) {
            imgStart->setPixmap(KeyedPixmap(pictures.ImageFor(program_.StartPicture.Ref, ratio)));
        });
        deviceScale->Draw();
    } else {
        imgStart->move(kStartPictureAt);
    }

    MakeLabel(client, QStringLiteral("lblVersion"), {344, 512, 104, 22},
              QStringLiteral("Version ") + QString::fromUtf8(ProjectVersion()), kLabelPixels,
              Qt::AlignCenter);
    // Starts at 534, which is 512 + 22, directly below the version label.
    MakeLabel(client, QStringLiteral("lblCopyRight"), {0, 534, kClientArea.Width, 20},
              QStringLiteral("Kubrix — Übungsprogramm zum Lesen von Rissen"), kLabelPixels,
              Qt::AlignHCenter | Qt::AlignTop, Qt::black)
        ->setWordWrap(true);
}

void TfrmMenu::SetExercises(const std::vector<TExerciseWindow*>& windows) {
    windows_ = windows;
    for (TExerciseWindow* window : windows_) {
        // The unique connection keeps a second call with the same window from connecting it twice.
        connect(window, &QDialog::finished, this, &QWidget::show, Qt::UniqueConnection);
    }
}

void TfrmMenu::Open(TMenuEntry entry) {
    const TMenuTarget& target = program_.Menu[static_cast<std::size_t>(entry)];
    // Checked before hiding: with no window to open, nothing would bring the menu back. With an
    // empty list even index 0 stops here.
    if (target.Window >= windows_.size()) {
        return;
    }
    hide();
    windows_[target.Window]->Open(target.Setup);
}

void TfrmMenu::closeEvent(QCloseEvent* event) {
    // The base class handles the event first, so that the test below sees its final state.
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

} // namespace kubrix
