#include "shell/windows/ExerciseWindow.h"

#include "engine/rules/ViewKind.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/FamilyLayout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace kubrix {

namespace {

constexpr QSize kClientSize{792, 554};

// Labels are centred across their width with the text at their top.
constexpr Qt::Alignment kTopCentred = Qt::AlignHCenter | Qt::AlignTop;

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                 int pixelSize, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(DesignFont(pixelSize, true));
    label->setAlignment(alignment);
    return label;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFrame* AddFrame(QWidget* parent, const QString& name, const QRect& rect, int shape,
                 QFrame::Shadow shadow) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    frame->setFrameShape(static_cast<QFrame::Shape>(shape));
    frame->setFrameShadow(shadow);
    frame->setLineWidth(1);
    return frame;
}

// Caption label, counter label and text colour of one counter panel.
struct TCounterPanel {
    const char* Panel;
    int Top;
    const char* CaptionName; // nullptr: the family's name for the "Versuche insgesamt" caption
    const char* Caption;
    const char* CounterName;
    const char* DesignedValue;
    bool Maroon;
};

constexpr TCounterPanel kCounterPanels[] = {
    {"Panel2", 50, "Label5", "Verwendete Körper", "lblAnzahlKoerper", "1", true},
    {"Panel3", 130, "Label7", "Versuche / Körper", "lblAnzahlVersuche", "0", false},
    {"Panel4", 210, nullptr, "Versuche insgesamt", "lblGesamtanzahl", "0", false},
};

Qt::WindowFlags BorderFlags(TBorderKind border) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == TBorderKind::SizeableMinMax) {
        flags |= Qt::WindowMinMaxButtonsHint;
    }
    return flags;
}

void ShowVerdict(QWidget* parent, TVerdict verdict) {
    const bool right = verdict == TVerdict::Right;
    QMessageBox box(right ? QMessageBox::Information : QMessageBox::Critical,
                    right ? QStringLiteral("Information") : QStringLiteral("Fehler"),
                    right ? QStringLiteral("Du hast richtig gewählt !")
                          : QStringLiteral("Deine Auswahl ist leider falsch !"),
                    QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace

TExerciseWindow::TExerciseWindow(const TExerciseWindowTable& table, const TExerciseConfig& config,
                                 const TPictureCatalog& pictures, TExerciseState& state,
                                 QWidget* mainWindow)
    : QDialog(nullptr, BorderFlags(table.Border)), table_(table), config_(config), state_(state),
      mainWindow_(mainWindow) {
    if (table.Strips.size() != config.Selectors.size() ||
        static_cast<int>(table.Given.size()) < config.BodyCount) {
        throw std::logic_error("window table does not fit the configuration of " +
                               config.WindowClass);
    }
    setObjectName(table.WindowClass.mid(1));
    setWindowTitle(QString::fromStdString(config.Caption));
    setFont(DesignFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    BuildMenu();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->resize(kClientSize);
    BuildControls(pictures);
    export_ = std::make_unique<TWindowExport>(this, client_);

    const QSize designed(kClientSize.width(), kClientSize.height() + menuBar_->height());
    if (table.Border == TBorderKind::FixedSingle) {
        setFixedSize(designed);
    } else {
        resize(designed);
    }
    Render();
}

void TExerciseWindow::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MainMenu1"));
    QAction* schliessen = menuBar_->addAction(QStringLiteral("&Schließen"));
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    connect(schliessen, &QAction::triggered, this, &TExerciseWindow::SchliessenClick);
    QAction* drucken = menuBar_->addAction(QStringLiteral("&Drucken"));
    drucken->setObjectName(QStringLiteral("Drucken"));
    connect(drucken, &QAction::triggered, this, [this] { export_->Print(); });
    QAction* grafik = menuBar_->addAction(QStringLiteral("Speichern (*.&JPG)"));
    grafik->setObjectName(QStringLiteral("Grafik"));
    connect(grafik, &QAction::triggered, this, [this] { export_->Save(); });
    // The height a single row of entries needs; the bar never wraps the client area down.
    menuBar_->setFixedHeight(menuBar_->sizeHint().height());
}

void TExerciseWindow::BuildControls(const TPictureCatalog& pictures) {
    const TFamilyLayout layout = FamilyLayout(table_);

    // Created first, so that every picture lies above the frames.
    for (const TBevelPlace& bevel : layout.Bevels) {
        if (bevel.Style == TFrameStyle::Etched) {
            AddFrame(client_, bevel.Name, bevel.Rect, QFrame::Box, QFrame::Sunken);
        } else {
            AddFrame(client_, bevel.Name, bevel.Rect, QFrame::Panel, QFrame::Sunken);
        }
    }
    for (const TPicturePlace& place : table_.Backgrounds) {
        AddPicture(place, pictures);
    }
    for (const auto& body : table_.Given) {
        auto& controls = given_.emplace_back();
        for (const TPicturePlace& place : body) {
            controls.push_back(AddPicture(place, pictures));
        }
    }
    for (const TSelector& selector : config_.Selectors) {
        const auto strip =
            std::find_if(table_.Strips.begin(), table_.Strips.end(),
                         [&](const TCandidateStrip& s) { return s.Kind == selector.ViewKind; });
        if (strip == table_.Strips.end() ||
            static_cast<int>(strip->Pictures.size()) < selector.CandidateCount) {
            throw std::logic_error("no candidate pictures for a strip of " + config_.WindowClass);
        }
        auto& controls = candidates_.emplace_back();
        for (const TPicturePlace& place : strip->Pictures) {
            controls.push_back(AddPicture(place, pictures));
        }
    }

    for (const TViewLabel& view : table_.ViewLabels) {
        const QString text = QString::fromUtf8(ViewKindLabel(view.Kind));
        SetTextColour(AddLabel(client_, QStringLiteral("lbl") + text, view.Rect, text, 16,
                               view.Alignment | Qt::AlignTop),
                      Navy);
    }

    for (const TCounterPanel& counterPanel : kCounterPanels) {
        QFrame* panel = AddFrame(client_, QString::fromLatin1(counterPanel.Panel),
                                 {layout.CounterPanelLeft, counterPanel.Top, 171, 60},
                                 QFrame::Panel, QFrame::Raised);
        const QString captionName = counterPanel.CaptionName
                                        ? QString::fromLatin1(counterPanel.CaptionName)
                                        : layout.TotalCaptionName;
        QLabel* caption = AddLabel(panel, captionName, {5, 5, 160, 19},
                                   QString::fromUtf8(counterPanel.Caption), 16, kTopCentred);
        QLabel* counter =
            AddLabel(panel, QString::fromLatin1(counterPanel.CounterName), {5, 35, 160, 20},
                     QString::fromLatin1(counterPanel.DesignedValue), 16, kTopCentred);
        if (counterPanel.Maroon) {
            SetTextColour(caption, Maroon);
            SetTextColour(counter, Maroon);
        }
    }
    lblAnzahlKoerper_ = client_->findChild<QLabel*>(QStringLiteral("lblAnzahlKoerper"));
    lblAnzahlVersuche_ = client_->findChild<QLabel*>(QStringLiteral("lblAnzahlVersuche"));
    lblGesamtanzahl_ = client_->findChild<QLabel*>(QStringLiteral("lblGesamtanzahl"));

    QFrame* panel1 = AddFrame(client_, QStringLiteral("Panel1"), {20, 460, 750, 70}, QFrame::Panel,
                              QFrame::Raised);
    lblText1_ = AddLabel(panel1, QStringLiteral("lblText1"), {1, 10, 748, 25},
                         QString::fromStdString(config_.Text1), 15, kTopCentred);
    lblText2_ = AddLabel(panel1, QStringLiteral("lblText2"), {1, 40, 748, 25},
                         QString::fromStdString(config_.Text2), 15, kTopCentred);
    lblText1_->setWordWrap(true);
    lblText2_->setWordWrap(true);
    SetTextColour(lblText2_, Maroon);

    btnNeu_ = new QPushButton(QStringLiteral("Nächster Versuch"), client_);
    btnNeu_->setObjectName(QStringLiteral("btnNeu"));
    btnNeu_->setGeometry(layout.NeuButton);
    connect(btnNeu_, &QPushButton::clicked, this, &TExerciseWindow::btnNeuClick);

    btnOk_ = new QPushButton(CheckMarkIcon(), QStringLiteral("OK"), client_);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setGeometry(layout.OkButton);
    btnOk_->setDefault(true);
    connect(btnOk_, &QPushButton::clicked, this, &TExerciseWindow::btnOkClick);

    for (const TArrowPlace& place : layout.Arrows) {
        int strip = -1;
        for (std::size_t s = 0; s < config_.Selectors.size(); ++s) {
            if (config_.Selectors[s].ButtonSuffix == place.ButtonSuffix) {
                strip = static_cast<int>(s);
            }
        }
        if (strip < 0 || layout.Arrows.size() != config_.Selectors.size()) {
            throw std::logic_error("arrow buttons do not fit the strips of " + config_.WindowClass);
        }
        QPushButton* links =
            AddArrow(ArrowButtonName(TDirection::Left, place.ButtonSuffix), place.Links, pictures);
        QPushButton* rechts = AddArrow(ArrowButtonName(TDirection::Right, place.ButtonSuffix),
                                       place.Rechts, pictures);
        connect(links, &QPushButton::clicked, this,
                [this, strip] { StepClick(strip, TDirection::Left); });
        connect(rechts, &QPushButton::clicked, this,
                [this, strip] { StepClick(strip, TDirection::Right); });
    }
}

QLabel* TExerciseWindow::AddPicture(const TPicturePlace& place, const TPictureCatalog& pictures) {
    auto* label = new QLabel(client_);
    label->setObjectName(place.Name);
    const QImage* picture = pictures.Find(table_.WindowClass, place.Name);
    if (picture != nullptr) {
        withoutPixmap_.emplace_back(label, picture);
        label->setGeometry({place.TopLeft, picture->size()});
    } else {
        label->setGeometry({place.TopLeft, place.SlotSize});
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* TExerciseWindow::AddArrow(const QString& name, QPoint topLeft,
                                       const TPictureCatalog& pictures) {
    auto* button = new QPushButton(client_);
    button->setObjectName(name);
    button->setGeometry({topLeft, kArrowButtonSize});
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (const QImage* glyph = pictures.Find(table_.WindowClass, name)) {
        button->setIcon(ArrowIcon(*glyph));
        button->setIconSize(QSize(glyph->width() / 2, glyph->height()));
    }
    arrows_.push_back(button);
    return button;
}

void TExerciseWindow::Open() {
    MakePixmaps();
    // Placed before Prepare, which may maximise the window: moving it would undo that.
    PlaceFirstTime();
    const TExerciseConfig& config = Prepare();
    setWindowTitle(QString::fromStdString(config.Caption));
    lblText1_->setText(QString::fromStdString(config.Text1));
    lblText2_->setText(QString::fromStdString(config.Text2));
    state_.Start(config);
    running_ = &config;
    Render();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void TExerciseWindow::MakePixmaps() {
    for (const auto& [label, picture] : withoutPixmap_) {
        label->setPixmap(QPixmap::fromImage(*picture));
    }
    withoutPixmap_.clear();
}

void TExerciseWindow::PlaceFirstTime() {
    if (placed_) {
        return;
    }
    placed_ = true;
    if (mainWindow_ != nullptr) {
        const QPoint centre = mainWindow_->frameGeometry().center();
        move(centre - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TExerciseWindow::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog: a pupil must not lose the exercise by a stray key.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The client area is all of the window below the menu bar, as it is printed; its controls
// keep their designed places.
void TExerciseWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuBar_->height());
    client_->setGeometry(0, menuBar_->height(), width(), height() - menuBar_->height());
}

void TExerciseWindow::StepClick(int strip, TDirection direction) {
    state_.Step(strip, direction);
    Render();
}

void TExerciseWindow::btnOkClick() {
    const std::optional<TVerdict> verdict = state_.Confirm();
    if (verdict) {
        // The counters show their new values only once the pupil has read the verdict.
        ShowVerdict(this, *verdict);
    }
    Render();
}

void TExerciseWindow::btnNeuClick() {
    state_.Next();
    Render();
}

void TExerciseWindow::SchliessenClick() {
    if (running_ != nullptr && state_.Close() && evaluation_) {
        evaluation_(state_);
    }
    accept();
}

void TExerciseWindow::Render() {
    // The state is shared by all windows; only the window that started it renders it.
    const bool started = running_ != nullptr && state_.IsStarted() && &state_.Config() == running_;
    for (std::size_t b = 0; b < given_.size(); ++b) {
        const bool current = started && static_cast<int>(b) + 1 == state_.CurrentBody();
        for (QLabel* picture : given_[b]) {
            picture->setVisible(current);
        }
    }
    for (std::size_t s = 0; s < candidates_.size(); ++s) {
        for (std::size_t c = 0; c < candidates_[s].size(); ++c) {
            candidates_[s][c]->setVisible(started && static_cast<int>(c) + 1 ==
                                                         state_.Candidate(static_cast<int>(s)));
        }
    }
    if (started) {
        lblAnzahlKoerper_->setText(QString::number(state_.BodiesUsed()));
        lblAnzahlVersuche_->setText(QString::number(state_.AttemptsOnBody()));
        lblGesamtanzahl_->setText(QString::number(state_.TotalAttempts()));
    }

    // Disable before enabling: a button that loses its enabled state then drops the focus
    // instead of handing it (and with it the Enter key) to a button the pupil never chose.
    std::vector<std::pair<QPushButton*, bool>> buttons{{btnOk_, started && state_.OkEnabled()},
                                                       {btnNeu_, started && state_.NextEnabled()}};
    for (QPushButton* arrow : arrows_) {
        buttons.emplace_back(arrow, started && state_.ArrowsEnabled());
    }
    for (const bool pass : {false, true}) {
        for (const auto& [button, enabled] : buttons) {
            if (enabled == pass) {
                button->setEnabled(enabled);
            }
        }
    }
    // Without a focused control, activating the window would focus the first button in the
    // chain; the client area keeps the focus instead, so Enter goes to the default button.
    if (focusWidget() == nullptr) {
        client_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace kubrix
