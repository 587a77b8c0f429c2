#include "shell/windows/ExerciseWindow.h"

#include "shell/placement/WindowPlacement.h"
#include "shell/windows/AccessibleNames.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/DeviceScale.h"
#include "shell/windows/FamilyLayout.h"
#include "shell/windows/KeyboardFocus.h"
#include "shell/windows/LazyPictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <set>
#include <stdexcept>

namespace kubrix {

namespace {

// Labels are centred across their width with the text at their top.
constexpr Qt::Alignment kTopCentred = Qt::AlignHCenter | Qt::AlignTop;

QFrame* AddFrame(QWidget* parent, const QString& name, const QRect& rect, QFrame::Shape shape,
                 QFrame::Shadow shadow) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    frame->setLineWidth(1);
    return frame;
}

// Caption label, counter label, the counter it shows and the text colour of one counter panel.
struct TCounterPanel {
    const char* Panel;
    int Top;
    const char* CaptionName; // nullptr: the program's name for the "Versuche insgesamt" caption
    const char* Caption;
    const char* CounterName;
    std::uint16_t (TExerciseState::*Counter)() const;
    int DesignedValue;
    bool Maroon;
};

constexpr TCounterPanel kCounterPanels[] = {
    {"Panel2", 50, "Label5", "Verwendete Körper", "lblAnzahlKoerper", &TExerciseState::BodiesUsed,
     1, true},
    {"Panel3", 130, "Label7", "Versuche / Körper", "lblAnzahlVersuche",
     &TExerciseState::AttemptsOnBody, 0, false},
    {"Panel4", 210, nullptr, "Versuche insgesamt", "lblGesamtanzahl",
     &TExerciseState::TotalAttempts, 0, false},
};

// A counter shows its value; assistive technology reads its caption with it.
void ShowCounter(QLabel& counter, const TCounterPanel& panel, int value) {
    counter.setText(QString::number(value));
    counter.setAccessibleName(CounterName(QString::fromUtf8(panel.Caption), value));
}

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
    new TWindowPlacement(box, parent);
    box.exec();
}

// Every setup of a window has the same strips, bound to the same arrow pairs.
const TExerciseConfig& FirstConfig(const TExerciseWindowDescription& description) {
    if (description.Setups.empty()) {
        throw std::logic_error("no exercise for window " + description.WindowClass);
    }
    return description.Setups.front().Config;
}

} // namespace

TExerciseWindow::TExerciseWindow(const TExerciseWindowDescription& description,
                                 const TProgramLook& look, const TPictureCatalog& pictures,
                                 TExerciseState& state, QWidget* mainWindow)
    : QDialog(nullptr, BorderFlags(description.Border)), description_(description), look_(look),
      pictures_(pictures), state_(state), lazyPictures_(new TLazyPictures(pictures, this)) {
    setObjectName(QString::fromStdString(description.WindowClass).mid(1));
    setWindowTitle(QString::fromStdString(description.DesignedCaption));
    setFont(DesignFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    new TWindowPlacement(*this, mainWindow);
}

// The controls are made when the window is first needed: making those of every window at start
// would slow the program's start down by as much as all the rest of its windows.
void TExerciseWindow::EnsureBuilt() {
    if (client_ != nullptr) {
        return;
    }
    BuildMenu();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->resize(ToQt(kClientArea));
    BuildControls();
    export_ = std::make_unique<TWindowExport>(this, client_);
    deviceScale_ = new TDeviceScale(*this, [this](qreal ratio) { lazyPictures_->SetRatio(ratio); });

    const QSize designed(kClientArea.Width, kClientArea.Height + menuBar_->height());
    if (description_.Border == TBorderKind::FixedSingle) {
        setFixedSize(designed);
    } else {
        resize(designed);
    }
    Render();
}

void TExerciseWindow::setVisible(bool visible) {
    if (visible) {
        EnsureBuilt();
    }
    QDialog::setVisible(visible);
}

const std::vector<std::pair<QLabel*, TPictureRef>>& TExerciseWindow::ShownPictures() const {
    return lazyPictures_->Assignments();
}

QWidget* TExerciseWindow::ClientArea() {
    EnsureBuilt();
    return client_;
}

QMenuBar* TExerciseWindow::MainMenu() {
    EnsureBuilt();
    return menuBar_;
}

TWindowExport& TExerciseWindow::Export() {
    EnsureBuilt();
    return *export_;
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
    if (bodyViewer_) {
        koerper_ = menuBar_->addAction(QStringLiteral("&Körper ansehen"));
        koerper_->setObjectName(QStringLiteral("Koerper"));
        koerper_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        connect(koerper_, &QAction::triggered, this, &TExerciseWindow::btnKoerperClick);
    }
    // The height a single row of entries needs; the bar never wraps the client area down.
    menuBar_->setFixedHeight(menuBar_->sizeHint().height());
}

void TExerciseWindow::BuildControls() {
    const TProgramLook& look = look_;
    const TExerciseConfig& config = FirstConfig(description_);
    const TFamilyLayout layout =
        FamilyLayout(description_.Family, config.Selectors.size(), look.BigFrame);

    // Created first, so that every picture lies above the frames.
    for (const TBevelPlace& bevel : layout.Bevels) {
        if (bevel.Style == TFrameStyle::Etched) {
            AddFrame(client_, bevel.Name, bevel.Rect, QFrame::Box, QFrame::Sunken);
        } else {
            AddFrame(client_, bevel.Name, bevel.Rect, QFrame::Panel, QFrame::Sunken);
        }
    }
    for (const TPicturePlace& place : description_.Backgrounds) {
        backgrounds_.push_back(AddPicture(place));
        backgrounds_.back()->setAccessibleName(QStringLiteral("Rahmen der Bilder"));
    }
    for (const TPicturePlace& place : description_.Pictures) {
        pictureControls_[place.Name] = AddPicture(place);
    }

    for (const TViewLabel& view : description_.ViewLabels) {
        const QString text = QString::fromUtf8(ViewKindLabel(view.Kind));
        const Qt::Alignment alignment =
            view.Alignment == TLabelAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
        MakeLabel(client_, QStringLiteral("lbl") + text, ToQt(view.Rect), text, 16,
                  alignment | Qt::AlignTop, kNavy);
    }

    for (const TCounterPanel& counterPanel : kCounterPanels) {
        QFrame* panel = AddFrame(client_, QString::fromLatin1(counterPanel.Panel),
                                 {layout.CounterPanelLeft, counterPanel.Top, 171, 60},
                                 QFrame::Panel, QFrame::Raised);
        const QString captionName = counterPanel.CaptionName
                                        ? QString::fromLatin1(counterPanel.CaptionName)
                                        : QString::fromStdString(look.TotalCaptionName);
        const QColor colour = counterPanel.Maroon ? kMaroon : QColor();
        MakeLabel(panel, captionName, {5, 5, 160, 19}, QString::fromUtf8(counterPanel.Caption), 16,
                  kTopCentred, colour);
        QLabel* counter = MakeLabel(panel, QString::fromLatin1(counterPanel.CounterName),
                                    {5, 35, 160, 20}, {}, 16, kTopCentred, colour);
        ShowCounter(*counter, counterPanel, counterPanel.DesignedValue);
        counters_.push_back(counter);
    }

    QFrame* panel1 = AddFrame(client_, QStringLiteral("Panel1"), {20, 460, 750, 70}, QFrame::Panel,
                              QFrame::Raised);
    lblText1_ = MakeLabel(panel1, QStringLiteral("lblText1"), {1, 10, 748, 25},
                          QString::fromStdString(config.Text1), 15, kTopCentred);
    lblText2_ = MakeLabel(panel1, QStringLiteral("lblText2"), {1, 40, 748, 25},
                          QString::fromStdString(config.Text2), 15, kTopCentred, kMaroon);
    lblText1_->setWordWrap(true);
    lblText2_->setWordWrap(true);

    btnNeu_ = new QPushButton(QStringLiteral("Nächster Versuch"), client_);
    btnNeu_->setObjectName(QStringLiteral("btnNeu"));
    btnNeu_->setGeometry(ToQt(look.NeuButton));
    connect(btnNeu_, &QPushButton::clicked, this, &TExerciseWindow::btnNeuClick);

    btnOk_ = new QPushButton(CheckMarkIcon(), QStringLiteral("OK"), client_);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setGeometry(ToQt(look.OkButton));
    btnOk_->setDefault(true);
    connect(btnOk_, &QPushButton::clicked, this, &TExerciseWindow::btnOkClick);

    if (bodyViewer_) {
        btnKoerper_ = new QPushButton(QStringLiteral("Körper ansehen"), client_);
        btnKoerper_->setObjectName(QStringLiteral("btnKoerper"));
        btnKoerper_->setGeometry(ToQt(look.KoerperButton));
        btnKoerper_->setAutoDefault(false);
        btnKoerper_->setAccessibleDescription(
            QStringLiteral("Zeigt den Körper in 3D und was an deiner Wahl anders ist"));
        connect(btnKoerper_, &QPushButton::clicked, this, &TExerciseWindow::btnKoerperClick);
    }

    for (std::size_t s = 0; s < config.Selectors.size(); ++s) {
        const int suffix = config.Selectors[s].ButtonSuffix;
        const auto place =
            std::find_if(layout.Arrows.begin(), layout.Arrows.end(),
                         [&](const TArrowPlace& arrow) { return arrow.ButtonSuffix == suffix; });
        if (place == layout.Arrows.end()) {
            throw std::logic_error("no arrow buttons for a strip of " + description_.WindowClass);
        }
        const int strip = static_cast<int>(s);
        for (const auto& [direction, topLeft] : {std::pair{TDirection::Left, place->Links},
                                                 std::pair{TDirection::Right, place->Rechts}}) {
            QPushButton* arrow = AddArrow(ArrowButtonName(direction, suffix), topLeft);
            arrow->setAccessibleName(ArrowName(config.Selectors[s].ViewKind, direction));
            arrows_.push_back({arrow, strip, direction, config.Selectors[s].ViewKind});
            // A copy by name: Clang 14 captures no structured binding.
            connect(arrow, &QPushButton::clicked, this,
                    [this, strip, direction = direction] { StepClick(strip, direction); });
        }
    }
    if (keyboardMode_) {
        SetUpKeyboard();
    }
}

void TExerciseWindow::SetUpKeyboard() {
    auto* focusFrames = new TFocusFrameStyle;
    focusFrames->setParent(this);
    std::vector<QWidget*> buttons{btnNeu_, btnOk_};
    if (btnKoerper_ != nullptr) {
        buttons.push_back(btnKoerper_);
    }
    for (const TArrow& arrow : arrows_) {
        arrow.Button->setFocusPolicy(Qt::StrongFocus);
        // Enter presses the focused button, as Space does, not OK behind the pupil's back.
        arrow.Button->setAutoDefault(true);
        arrow.Button->installEventFilter(this);
        buttons.push_back(arrow.Button);
    }
    for (QWidget* button : buttons) {
        button->setStyle(focusFrames);
    }
    readingOrder_ = ChainInReadingOrder(buttons);
}

bool TExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (const TArrow& arrow : arrows_) {
        if (arrow.Button == watched && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            StepClick(arrow.Strip, key == Qt::Key_Left ? TDirection::Left : TDirection::Right);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QLabel* TExerciseWindow::AddPicture(const TPicturePlace& place) {
    auto* label = new QLabel(client_);
    label->setObjectName(QString::fromStdString(place.Name));
    label->setGeometry({ToQt(place.TopLeft), ToQt(place.Size)});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* TExerciseWindow::AddArrow(const std::string& name, QPoint topLeft) {
    auto* button = new QPushButton(client_);
    button->setObjectName(QString::fromStdString(name));
    button->setGeometry({topLeft, kArrowButtonSize});
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (const QImage* glyph = pictures_.Find({description_.WindowClass, name})) {
        button->setIcon(ArrowIcon(*glyph));
        button->setIconSize(QSize(glyph->width() / 2, glyph->height()));
    }
    return button;
}

void TExerciseWindow::Open(std::size_t setup) {
    const TExerciseSetup& exercise = description_.Setups.at(setup);
    EnsureBuilt();
    if (maximizeAtOpening_) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    ShowPictures(exercise);
    setWindowTitle(QString::fromStdString(exercise.Config.Caption));
    lblText1_->setText(QString::fromStdString(exercise.Config.Text1));
    lblText2_->setText(QString::fromStdString(exercise.Config.Text2));
    state_.Start(exercise.Config);
    running_ = &exercise;
    Render();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

// Every control is told the picture this exercise shows in it, drawn for the window's screen
// when the control is first shown: a window pays only for the pictures it shows.
void TExerciseWindow::ShowPictures(const TExerciseSetup& setup) {
    std::vector<std::pair<QLabel*, TPictureRef>> assignments;
    for (QLabel* background : backgrounds_) {
        assignments.emplace_back(background, TPictureRef{description_.WindowClass,
                                                         background->objectName().toStdString()});
    }
    for (const auto& [name, picture] : setup.Pictures) {
        const auto control = pictureControls_.find(name);
        if (control == pictureControls_.end()) {
            throw std::logic_error("no picture control " + name + " in " +
                                   description_.WindowClass);
        }
        assignments.emplace_back(control->second, picture);
    }
    lazyPictures_->Assign(std::move(assignments));
    deviceScale_->Draw();
    given_.clear();
    for (const std::vector<std::string>& body : setup.Given) {
        given_.push_back(Controls(body));
        for (std::size_t i = 0; i < given_.back().size(); ++i) {
            given_.back()[i]->setAccessibleName(GivenName(description_.GivenViews.at(i)));
        }
    }
    candidates_.clear();
    for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
        candidates_.push_back(Controls(setup.Strips[s]));
        const auto count = static_cast<int>(candidates_.back().size());
        for (int c = 1; c <= count; ++c) {
            candidates_.back()[static_cast<std::size_t>(c - 1)]->setAccessibleName(
                CandidateName(setup.Config.Selectors[s].ViewKind, c, count));
        }
    }
}

std::vector<QLabel*> TExerciseWindow::Controls(const std::vector<std::string>& names) const {
    std::vector<QLabel*> controls;
    for (const std::string& name : names) {
        controls.push_back(pictureControls_.at(name));
    }
    return controls;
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
    if (client_ == nullptr) {
        return;
    }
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

// Only once the current body has been confirmed, so that it shows no answer before the pupil has
// given one.
void TExerciseWindow::btnKoerperClick() {
    if (bodyViewer_ && state_.IsStarted() && state_.Phase() != TPhase::Choosing) {
        bodyViewer_();
    }
}

void TExerciseWindow::SchliessenClick() {
    if (running_ != nullptr && state_.Close() && evaluation_) {
        evaluation_(state_);
    }
    accept();
}

void TExerciseWindow::Render() {
    // The state is shared by all windows; only the window that started it renders it.
    const bool started =
        running_ != nullptr && state_.IsStarted() && &state_.Config() == &running_->Config;
    std::set<QLabel*> shown;
    std::vector<QLabel*> next;
    if (started) {
        const auto& given = given_.at(static_cast<std::size_t>(state_.CurrentBody() - 1));
        shown.insert(given.begin(), given.end());
        for (std::size_t s = 0; s < candidates_.size(); ++s) {
            const std::vector<QLabel*>& strip = candidates_[s];
            const auto count = static_cast<int>(strip.size());
            const int at = state_.Candidate(static_cast<int>(s)) - 1;
            shown.insert(strip.at(static_cast<std::size_t>(at)));
            // An arrow steps to a neighbour, round the strip's ends.
            for (const int neighbour : {at + 1, at - 1}) {
                next.push_back(strip[static_cast<std::size_t>((neighbour + count) % count)]);
            }
        }
        for (std::size_t c = 0; c < counters_.size(); ++c) {
            const TCounterPanel& panel = kCounterPanels[c];
            ShowCounter(*counters_[c], panel, (state_.*panel.Counter)());
        }
    }
    for (const auto& [name, control] : pictureControls_) {
        control->setVisible(shown.count(control) != 0);
    }
    lazyPictures_->DrawAhead(std::move(next));

    // Disable before enabling: a button that loses its enabled state then drops the focus
    // instead of handing it (and with it the Enter key) to a button the pupil never chose.
    std::vector<std::pair<QPushButton*, bool>> buttons{{btnOk_, started && state_.OkEnabled()},
                                                       {btnNeu_, started && state_.NextEnabled()}};
    for (const TArrow& arrow : arrows_) {
        buttons.emplace_back(arrow.Button, started && state_.ArrowsEnabled());
    }
    const bool confirmed = started && state_.Phase() != TPhase::Choosing;
    if (btnKoerper_ != nullptr) {
        buttons.emplace_back(btnKoerper_, confirmed);
        koerper_->setEnabled(confirmed);
    }
    for (const bool pass : {false, true}) {
        for (const auto& [button, enabled] : buttons) {
            if (enabled == pass) {
                button->setEnabled(enabled);
            }
        }
    }
    if (keyboardMode_) {
        RenderForKeyboard(started);
        return;
    }
    // Without a focused control, activating the window would focus the first button in the
    // chain; the client area keeps the focus instead, so Enter goes to the default button.
    if (focusWidget() == nullptr) {
        client_->setFocus(Qt::OtherFocusReason);
    }
}

// Each arrow's name tells the picture its strip shows now, so a screen reader speaks the new
// picture at every step; the focus never rests on nothing: where its button was disabled (OK
// after an answer, "Nächster Versuch" after it was pressed) it goes to the first button in
// reading order that lets the pupil go on.
void TExerciseWindow::RenderForKeyboard(bool started) {
    for (const TArrow& arrow : arrows_) {
        if (!started) {
            break;
        }
        const QLabel* shown = candidates_.at(static_cast<std::size_t>(arrow.Strip))
                                  .at(static_cast<std::size_t>(state_.Candidate(arrow.Strip) - 1));
        arrow.Button->setAccessibleName(ArrowName(arrow.Kind, arrow.Direction) +
                                        QStringLiteral(". Gezeigt: ") + shown->accessibleName());
    }
    const QWidget* focus = focusWidget();
    if (focus != nullptr && focus->isEnabled() && focus != client_) {
        return;
    }
    for (QWidget* button : readingOrder_) {
        if (button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace kubrix
