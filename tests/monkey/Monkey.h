#pragma once

#include "tests/support/ProgramUnderTest.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

class QEventLoop;

namespace kubrix {
class TfrmKoerper;
}
class QWidget;

namespace kubrix::test {

// Random clicks and keys on whatever a program offers at the moment: menu entries, arrows,
// "OK", "Nächster Versuch", the close box, printing and saving (their dialogs cancelled),
// verdict boxes and the evaluation. After every action that has run to its end, the window
// must show exactly what the exercise state says.
class TMonkey {
public:
    TMonkey(TProgramUnderTest& program, std::uint32_t seed);

    // Acts until `actions` actions are done or `seconds` have passed, then closes every box
    // and window it opened. Returns the first mismatch found, empty when there was none.
    QString Run(int actions, int seconds);

    int Actions() const { return actions_; }
    // How often each kind of action was taken, e.g. "btnOk 310, verdict box 305, ...".
    QString Summary() const;

private:
    void Tick();
    void Act();
    void ActOnModal(QWidget* modal);
    void ActOnExercise(TExerciseWindow& window);
    void ActOnMenu();
    void ActOnBodyView(TfrmKoerper& koerper);
    void PressKey(QWidget* target);
    void PressKey(QWidget* target, std::mt19937& draws);
    TExerciseWindow* OpenExercise();
    QString Mismatch();
    int Pick(int n);
    static int Pick(int n, std::mt19937& draws);
    void Note(const QString& kind, const QString& detail = {});

    TProgramUnderTest& program_;
    std::mt19937 random_;
    // Draws while the evaluation's animation still runs, whose length depends on the clock;
    // kept apart so that a seed repeats the rest of a run.
    std::mt19937 patience_;
    QEventLoop* loop_ = nullptr;
    QElapsedTimer clock_;
    int budget_ = 0;
    qint64 deadline_ = 0;
    int actions_ = 0;
    int depth_ = 0;
    bool stopping_ = false;
    QString mismatch_;
    QStringList trail_; // the last actions, for the report
    QMap<QString, int> kinds_;
};

} // namespace kubrix::test
