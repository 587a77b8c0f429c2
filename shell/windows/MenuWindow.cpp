#include "shell/windows/MenuWindow.h"

#include "shell/windows/DesignLook.h"
#include "shell/windows/ExerciseWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace kubrix {

namespace {

constexpr QPoint kStartPictureAt{170, 50};

QLabel* AddBoldLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                     Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(DesignFont(16, true)); // 12 pt at the designed 96 dpi
    label->setAlignment(alignment);
    return label;
}

} // namespace

TfrmMenu::TfrmMenu(const TMenuRow& row, const TPictureCatalog& pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMenu"));
    // The title bar stays empty: Qt would put the program's name into an empty title on X11
    // and Windows, so the title is one blank.
    setWindowTitle(QStringLiteral(" "));
    setFont(DesignFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    BuildMenu(row);
    BuildClientArea(pictures);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmMenu::BuildMenu(const TMenuRow& row) {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Hauptmenu"));
    QAction* beenden = bar->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("Beenden"));
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    struct TSubmenu {
        const QString& Name;
        const char* Title;
        const char* EntryPrefix;
        TMenuEntry First;
        TMenuEntry Second;
    };
    const TSubmenu submenus[] = {
        {row.FrontalMenuName, "&Frontalrisse", "Frontalriss", TMenuEntry::Frontalriss1,
         TMenuEntry::Frontalriss2},
        {row.NormalMenuName, "&Normalrisse", "Normalriss", TMenuEntry::Normalriss1,
         TMenuEntry::Normalriss2},
    };
    for (const TSubmenu& submenu : submenus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(submenu.Title));
        menu->setObjectName(submenu.Name);
        menu->menuAction()->setObjectName(submenu.Name);
        int difficulty = 1;
        for (const TMenuEntry entry : {submenu.First, submenu.Second}) {
            QAction* action = menu->addAction(QStringLiteral("Schwierigkeit &%1").arg(difficulty));
            action->setObjectName(QString::fromLatin1(submenu.EntryPrefix) +
                                  QString::number(difficulty));
            connect(action, &QAction::triggered, this, [this, entry] { Open(entry); });
            ++difficulty;
        }
    }
}

void TfrmMenu::BuildClientArea(const TPictureCatalog& pictures) {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(792, 554);
    setCentralWidget(client);

    auto* imgStart = new QLabel(client);
    imgStart->setObjectName(QStringLiteral("imgStart"));
    if (const QImage* picture =
            pictures.Find(QStringLiteral("TfrmMenu"), QStringLiteral("imgStart"))) {
        imgStart->setPixmap(KeyedPixmap(*picture));
        imgStart->setGeometry({kStartPictureAt, picture->size()});
    } else {
        imgStart->move(kStartPictureAt);
    }

    AddBoldLabel(client, QStringLiteral("lblVersion"), {344, 512, 104, 22},
                 QStringLiteral("Version 2.0"), Qt::AlignCenter);
    QLabel* credit = AddBoldLabel(client, QStringLiteral("lblCopyRight"), {0, 534, 792, 20},
                                  QStringLiteral("Kubrix — Übungsprogramm zum Lesen von Rissen"),
                                  Qt::AlignHCenter | Qt::AlignTop);
    credit->setWordWrap(true);
    QPalette palette = credit->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    credit->setPalette(palette);
}

void TfrmMenu::SetExercises(const std::array<TExerciseWindow*, 4>& windows) {
    windows_ = windows;
    for (TExerciseWindow* window : windows_) {
        connect(window, &QDialog::finished, this, &QWidget::show, Qt::UniqueConnection);
    }
}

void TfrmMenu::Open(TMenuEntry entry) {
    TExerciseWindow* window = windows_[static_cast<std::size_t>(entry)];
    if (window == nullptr) {
        return;
    }
    hide();
    if (beforeOpen_) {
        const bool second = entry == TMenuEntry::Frontalriss2 || entry == TMenuEntry::Normalriss2;
        beforeOpen_(second ? 2 : 1);
    }
    window->Open();
}

void TfrmMenu::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QMainWindow::showEvent(event);
}

void TfrmMenu::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

} // namespace kubrix
