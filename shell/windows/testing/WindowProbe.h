#pragma once

#include "shell/description/ProgramDescription.h"
#include "shell/windows/testing/SyntheticPictures.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace kubrix {
class TExerciseWindow;
}

namespace kubrix::test {

// The names of the picture controls a pupil sees now, sorted.
QStringList VisiblePictures(TExerciseWindow& window);

// The texts of lblAnzahlKoerper, lblAnzahlVersuche and lblGesamtanzahl.
QStringList Counters(TExerciseWindow& window);

// Which buttons can be pressed: "arrows" (all arrow buttons alike), "ok", "neu", comma
// separated in this order; "mixed arrows" when the arrow buttons disagree.
QString EnabledButtons(TExerciseWindow& window);

// For every picture the window shows, a picture of its control's size; an arrow glyph under
// the name of every arrow button.
void AddWindowPictures(TSyntheticPictures& pictures, const TExerciseWindowDescription& window);

// The scripted draws that start the window's first exercise on body 1 with every strip on
// candidate 2. Picture controls get their pixmaps when their window first opens.
std::vector<int> FirstBodyDraws(const TExerciseWindowDescription& window);

// The child of `root` with this object name, or nullptr.
QWidget* Control(const QWidget& root, const QString& name);
// The same in an exercise window, whose controls are made when first asked for.
QWidget* Control(TExerciseWindow& window, const QString& name);

} // namespace kubrix::test
