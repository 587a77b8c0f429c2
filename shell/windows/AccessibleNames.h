#pragma once

#include "engine/rules/ExerciseState.h"
#include "engine/rules/ViewKind.h"

#include <QString>
#include <vector>

namespace kubrix {

// The German names assistive technology reads for the controls that show no text of their own.

// "Aufriss: vorheriges Bild", "Aufriss: nächstes Bild".
QString ArrowName(TViewKind strip, TDirection direction);
// "Grundriss, Bild 3 von 15".
QString CandidateName(TViewKind strip, int number, int count);
// "Frontalriss des Körpers", "Aufriss, Kreuzriss und Grundriss des Körpers".
QString GivenName(const std::vector<TViewKind>& views);
// "Verwendete Körper: 1", "Richtig: 38 Prozent".
QString CounterName(const QString& caption, int value);
QString PercentName(const QString& caption, int percent);

} // namespace kubrix
