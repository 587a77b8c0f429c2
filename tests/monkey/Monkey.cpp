/*
 * Drives a program with random clicks, keys and menu commands and compares what its windows show
 * with what its exercise state says. Run() starts an event loop in which timer ticks each perform
 * at most one action through Act(), which picks the handler for the window in front. Since a tick
 * schedules its successor before acting, ticks nest inside modal boxes, and depth_ tells the
 * outermost one, where alone Mismatch() is asked. The first difference, the action budget or the
 * deadline sets stopping_, after which the ticks only close what is open until the menu is back.
 */
#include "tests/monkey/Monkey.h"

#include "shell/bodyview/BodyCanvas.h"
#include "shell/bodyview/KoerperWindow.h"
#include "shell/windows/Auswertung.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace kubrix::test {

namespace {

constexpr std::array<Qt::Key, 12> kKeys{
    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_A,      Qt::Key_F4};

// Matches by the start of the object name, so whatever follows it, such as a number, does not
// matter.
bool IsArrow(const QPushButton* button) {
    return button->objectName().startsWith(QStringLiteral("btnLinks")) ||
           button->objectName().startsWith(QStringLiteral("btnRechts"));
}

// Gives null for an unknown name. The callers use the result at once, so the object names they
// pass have to exist in the window.
QAction* MenuAction(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

// The pictures the state says a pupil sees: the backgrounds, the given pictures of the current
// body and, in each strip, its current candidate.
QStringList ExpectedPictures(TExerciseWindow& window, const TExerciseState& state) {
    QStringList names;
    for (const TPicturePlace& place : window.Description().Backgrounds) {
        names << QString::fromStdString(place.Name);
    }
    // Needs a running exercise, so this may be called only while an exercise window shows.
    const TExerciseSetup& setup = *window.Running();
    // Bodies and candidates count from 1 and the vectors from 0: body 1 is at index 0, and
    // candidate 3 of a strip is its item 2. at() throws if the state points outside the setup.
    for (const std::string& name :
         setup.Given.at(static_cast<std::size_t>(state.CurrentBody() - 1))) {
        names << QString::fromStdString(name);
    }
    for (int s = 0; s < state.StripCount(); ++s) {
        names << QString::fromStdString(setup.Strips.at(static_cast<std::size_t>(s))
                                            .at(static_cast<std::size_t>(state.Candidate(s) - 1)));
    }
    // Mismatch() compares the lists item by item, so both sides need the same order.
    names.sort();
    return names;
}

// The names and their order, for example "arrows,ok", have to match what EnabledButtons() returns,
// as the two are compared as plain text.
QString ExpectedButtons(const TExerciseState& state) {
    QStringList enabled;
    if (state.ArrowsEnabled()) {
        enabled << QStringLiteral("arrows");
    }
    if (state.OkEnabled()) {
        enabled << QStringLiteral("ok");
    }
    if (state.NextEnabled()) {
        enabled << QStringLiteral("neu");
    }
    return enabled.join(QLatin1Char(','));
}

// "Körper ansehen" shows nothing before the current body has been confirmed.
bool KoerperExpected(const TExerciseState& state) {
    return state.Phase() != TPhase::Choosing;
}

} // namespace

TMonkey::TMonkey(TProgramUnderTest& program, std::uint32_t seed)
    : program_(program), random_(seed) {}

// Returns an empty string when the state and the windows agreed throughout, otherwise the first
// difference with the actions that led to it.
QString TMonkey::Run(int actions, int seconds) {
    QEventLoop loop;
    loop_ = &loop;
    budget_ = actions;
    // Widened before multiplying: 3000000 seconds would be 3000000000 ms, too much for a 32-bit
    // int.
    deadline_ = qint64{seconds} * 1000;
    clock_.start();
    program_.Menu().show();
    // The loop is the timer's context object, so a tick still pending when the loop is destroyed
    // is dropped and cannot run after Run() has returned.
    QTimer::singleShot(0, &loop, [this] { Tick(); });
    loop.exec();
    loop_ = nullptr;
    return mismatch_;
}

int TMonkey::Pick(int n) {
    return Pick(n, random_);
}

// Both bounds are included, so the result runs from 0 to n - 1 and n has to be at least 1. Pick(5)
// == 0 is thus a chance of one in five.
int TMonkey::Pick(int n, std::mt19937& draws) {
    return std::uniform_int_distribution<int>(0, n - 1)(draws);
}

// Each tick first asks for the next one, so that the next also runs inside a modal box or
// dialog this one opens, and answers it.
void TMonkey::Tick() {
    // Once set, stopping_ stays set, so the ticks that follow wind the program down and start
    // nothing new.
    if (!stopping_ &&
        (actions_ >= budget_ || clock_.elapsed() > deadline_ || !mismatch_.isEmpty())) {
        stopping_ = true;
    }
    // An action that opens a modal box does not return until the box closes. The ticks that run in
    // the box's own event loop meanwhile see a depth of 2 or more.
    ++depth_;
    // The run may end only in the outermost tick, with no box open and the menu showing. Quitting
    // earlier would leave an action waiting for its box.
    const bool done = stopping_ && depth_ == 1 && QApplication::activeModalWidget() == nullptr &&
                      program_.Menu().isVisible();
    if (!done) {
        QTimer::singleShot(1, loop_, [this] { Tick(); });
        Act();
        // Only when no action of an outer tick waits for a box to return is the window done
        // rendering.
        if (depth_ == 1 && mismatch_.isEmpty()) {
            mismatch_ = Mismatch();
            if (!mismatch_.isEmpty()) {
                mismatch_ += QStringLiteral("\nafter: ") + trail_.join(QStringLiteral(" | "));
            }
        }
    }
    --depth_;
    if (done) {
        loop_->quit();
    }
}

void TMonkey::Act() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    // An exercise window can be the active modal widget itself, so it is told apart from the boxes
    // and dialogs above it, which have to be answered first.
    QWidget* modal = QApplication::activeModalWidget();
    auto* exercise = qobject_cast<TExerciseWindow*>(modal);
    if (modal != nullptr && exercise == nullptr) {
        ActOnModal(modal);
        return;
    }
    // A box that has just closed returns to the action below this tick first.
    if (depth_ > 1) {
        return;
    }
    // Closes the exercise and leaves the rest to later ticks: closing may ask something first, and
    // only the menu's return ends the run.
    if (stopping_) {
        if (exercise != nullptr) {
            Note(QStringLiteral("close box"));
            exercise->close();
        }
        return;
    }
    if (exercise != nullptr) {
        ActOnExercise(*exercise);
    } else if (program_.Menu().isVisible()) {
        ActOnMenu();
    }
}

void TMonkey::ActOnModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        ++actions_;
        // One time in five the box gets Escape or Return instead of a click. While stopping it is
        // always the click.
        if (!stopping_ && Pick(5) == 0) {
            Note(QStringLiteral("key on verdict box"));
            QTest::keyClick(box, Pick(2) == 0 ? Qt::Key_Escape : Qt::Key_Return);
        } else {
            Note(QStringLiteral("verdict box"), box->text());
            box->buttons().first()->click();
        }
        return;
    }
    if (auto* koerper = qobject_cast<TfrmKoerper*>(modal)) {
        ActOnBodyView(*koerper);
        return;
    }
    if (auto* evaluation = qobject_cast<TfrmAuswertung*>(modal)) {
        auto* button = evaluation->findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
        // How many ticks pass before the button shows depends on the machine's speed. Draws made
        // while waiting come from patience_, so they do not shift the sequence of random_ that the
        // seed determines.
        std::mt19937& draws = button->isVisible() ? random_ : patience_;
        if (button->isVisible() && (stopping_ || Pick(2, draws) == 0)) {
            ++actions_;
            Note(QStringLiteral("btnSchliessen"));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (!stopping_ && Pick(20, draws) == 0) {
            // Comparing addresses tells which generator is in use. Actions during the wait are not
            // counted, as their number depends on time and would use up the budget differently in
            // each run.
            actions_ += &draws == &random_ ? 1 : 0;
            // The window manager's close, a stray key: neither may close it.
            if (Pick(2, draws) == 0) {
                Note(QStringLiteral("close evaluation"));
                evaluation->close();
            } else {
                Note(QStringLiteral("key on evaluation"));
                PressKey(evaluation, draws);
            }
            // Checked here because Mismatch() runs only in the outermost tick, which would no
            // longer see that the evaluation had gone. An earlier mismatch is kept.
            if (!evaluation->isVisible() && mismatch_.isEmpty()) {
                mismatch_ = QStringLiteral("the evaluation closed without btnSchliessen");
            }
        }
        return;
    }
    // Print and save dialogs, cancelled.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // This branch has to stay last: a QMessageBox is a QDialog too and would be cancelled here
        // instead of answered.
        ++actions_;
        Note(QStringLiteral("cancel ") + QString::fromLatin1(dialog->metaObject()->className()));
        dialog->reject();
    }
}

void TMonkey::ActOnExercise(TExerciseWindow& window) {
    ++actions_;
    const QList<QPushButton*> buttons = window.ClientArea()->findChildren<QPushButton*>();
    QList<QPushButton*> arrows;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(arrows), IsArrow);
    // Out of 100: 45 arrow, 15 btnOk, 10 btnNeu, 15 key, 4 click at a random place, 2 body view, 2
    // menu close, 3 window close, 2 print, 2 graphic.
    const int roll = Pick(100);
    if (roll < 45) {
        // Chosen without asking whether it is enabled, so clicks on disabled arrows are tried too;
        // one that took effect would show in the comparison.
        QPushButton* arrow = arrows.at(Pick(static_cast<int>(arrows.size())));
        Note(QStringLiteral("arrow"), arrow->objectName());
        QTest::mouseClick(arrow, Qt::LeftButton);
    } else if (roll < 60) {
        Note(QStringLiteral("btnOk"));
        QTest::mouseClick(window.ClientArea()->findChild<QPushButton*>(QStringLiteral("btnOk")),
                          Qt::LeftButton);
    } else if (roll < 70) {
        Note(QStringLiteral("btnNeu"));
        QTest::mouseClick(window.ClientArea()->findChild<QPushButton*>(QStringLiteral("btnNeu")),
                          Qt::LeftButton);
    } else if (roll < 85) {
        PressKey(&window);
    } else if (roll < 89) {
        const QPoint at(Pick(window.ClientArea()->width()), Pick(window.ClientArea()->height()));
        Note(QStringLiteral("click"), QStringLiteral("%1,%2").arg(at.x()).arg(at.y()));
        // childAt() gives null where only the background lies. Otherwise the point is converted to
        // the child's own coordinates: 110,60 in a child placed at 100,50 becomes 10,10.
        QWidget* target = window.ClientArea()->childAt(at);
        QTest::mouseClick(target != nullptr ? target : window.ClientArea(), Qt::LeftButton, {},
                          target != nullptr ? target->mapFrom(window.ClientArea(), at) : at);
    } else if (roll < 91) {
        Note(QStringLiteral("Koerper"));
        MenuAction(window, "Koerper")->trigger();
    } else if (roll < 93) {
        Note(QStringLiteral("Schliessen"));
        MenuAction(window, "Schliessen")->trigger();
    } else if (roll < 96) {
        Note(QStringLiteral("close box"));
        window.close();
    } else if (roll < 98) {
        Note(QStringLiteral("Drucken"));
        MenuAction(window, "Drucken")->trigger();
    } else {
        Note(QStringLiteral("Grafik"));
        MenuAction(window, "Grafik")->trigger();
    }
}

// The body view turned, zoomed and moved into views at random, closed now and then.
void TMonkey::ActOnBodyView(TfrmKoerper& koerper) {
    ++actions_;
    TBodyCanvas* canvas = koerper.Canvases().at(
        static_cast<std::size_t>(Pick(static_cast<int>(koerper.Canvases().size()))));
    const int roll = Pick(10);
    // One roll in ten closes the view, three press a random button, three drag, two press a key
    // and one turns the wheel. While stopping, the first branch is taken regardless of the roll.
    if (stopping_ || roll == 0) {
        Note(QStringLiteral("body view closed"));
        QTest::mouseClick(koerper.findChild<QPushButton*>(QStringLiteral("btnSchliessen")),
                          Qt::LeftButton);
    } else if (roll < 4) {
        const QList<QPushButton*> buttons = koerper.findChildren<QPushButton*>();
        QPushButton* button = buttons.at(Pick(static_cast<int>(buttons.size())));
        Note(QStringLiteral("body view"), button->objectName());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (roll < 7) {
        const QPoint from(Pick(canvas->width()), Pick(canvas->height()));
        const QPoint to(Pick(canvas->width()), Pick(canvas->height()));
        Note(QStringLiteral("body dragged"));
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    } else if (roll < 9) {
        static constexpr std::array<Qt::Key, 6> kTurns{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                       Qt::Key_Down, Qt::Key_Plus,  Qt::Key_Minus};
        const Qt::Key key = kTurns.at(static_cast<std::size_t>(Pick(6)));
        Note(QStringLiteral("body key"), QKeySequence(key).toString());
        QTest::keyClick(canvas, key);
    } else {
        Note(QStringLiteral("body wheel"));
        // An angle of 120 is one notch of an ordinary mouse wheel, and the sign is its direction.
        QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, Pick(2) == 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
    }
}

void TMonkey::ActOnMenu() {
    ++actions_;
    if (Pick(5) == 0) {
        PressKey(&program_.Menu());
        return;
    }
    static constexpr std::array<const char*, 4> kEntries{"Frontalriss1", "Frontalriss2",
                                                         "Normalriss1", "Normalriss2"};
    const char* entry = kEntries.at(static_cast<std::size_t>(Pick(4)));
    Note(QStringLiteral("menu entry"), QString::fromLatin1(entry));
    MenuAction(program_.Menu(), entry)->trigger();
}

// Counts by kind alone, so that details do not split the counts, while the trail keeps them. The
// trail holds the last 12 actions: a thirteenth pushes out the oldest.
void TMonkey::Note(const QString& kind, const QString& detail) {
    ++kinds_[kind];
    trail_ << (detail.isEmpty() ? kind : kind + QLatin1Char(' ') + detail);
    if (trail_.size() > 12) {
        trail_.removeFirst();
    }
}

QString TMonkey::Summary() const {
    QStringList parts;
    for (auto kind = kinds_.constBegin(); kind != kinds_.constEnd(); ++kind) {
        parts << QStringLiteral("%1 %2").arg(kind.key()).arg(kind.value());
    }
    return parts.join(QStringLiteral(", "));
}

void TMonkey::PressKey(QWidget* target) {
    PressKey(target, random_);
}

// Notes the key but does not count an action; the callers have raised actions_ themselves where it
// is due.
void TMonkey::PressKey(QWidget* target, std::mt19937& draws) {
    const Qt::Key key =
        kKeys.at(static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size()), draws)));
    Note(QStringLiteral("key"), QKeySequence(key).toString());
    QTest::keyClick(target, key);
}

TExerciseWindow* TMonkey::OpenExercise() {
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                   TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
        TExerciseWindow& window = program_.Window(entry);
        if (window.isVisible()) {
            return &window;
        }
    }
    return nullptr;
}

QString TMonkey::Mismatch() {
    TExerciseWindow* window = OpenExercise();
    const bool menu = program_.Menu().isVisible();
    // Exactly one of the two has to show. Equal values mean both or neither, and menu then tells
    // which.
    if ((window != nullptr) == menu) {
        return menu ? QStringLiteral("the menu shows beside an exercise")
                    : QStringLiteral("neither the menu nor an exercise shows");
    }
    if (window == nullptr) {
        return {};
    }
    const TExerciseState& state = program_.State();
    const QStringList pictures = VisiblePictures(*window);
    const QStringList expectedPictures = ExpectedPictures(*window, state);
    if (pictures != expectedPictures) {
        return QStringLiteral("%1 shows %2, the state says %3")
            .arg(window->objectName(), pictures.join(QLatin1Char(',')),
                 expectedPictures.join(QLatin1Char(',')));
    }
    const QStringList counters = Counters(*window);
    const QStringList expectedCounters{QString::number(state.BodiesUsed()),
                                       QString::number(state.AttemptsOnBody()),
                                       QString::number(state.TotalAttempts())};
    // The counters are compared by position: bodies used, attempts on this body, attempts in all.
    if (counters != expectedCounters) {
        return QStringLiteral("%1 counts %2, the state says %3")
            .arg(window->objectName(), counters.join(QLatin1Char(',')),
                 expectedCounters.join(QLatin1Char(',')));
    }
    if (EnabledButtons(*window) != ExpectedButtons(state)) {
        return QStringLiteral("%1 enables %2, the state says %3")
            .arg(window->objectName(), EnabledButtons(*window), ExpectedButtons(state));
    }
    const auto* koerper = window->findChild<QPushButton*>(QStringLiteral("btnKoerper"));
    // The button and the menu action offer the same view, so both have to follow the state. The
    // null test comes first because the rest of the condition uses the button.
    if (koerper == nullptr || koerper->isEnabled() != KoerperExpected(state) ||
        MenuAction(*window, "Koerper")->isEnabled() != KoerperExpected(state)) {
        return QStringLiteral("%1: Körper ansehen is %2 in phase %3")
            .arg(window->objectName(), koerper == nullptr     ? QStringLiteral("missing")
                                       : koerper->isEnabled() ? QStringLiteral("enabled")
                                                              : QStringLiteral("disabled"))
            .arg(static_cast<int>(state.Phase()));
    }
    return {};
}

} // namespace kubrix::test
