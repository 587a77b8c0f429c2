#pragma once

#include "program1/windows/Kubrix1Globals.h"
#include "program1/windows/PictureStore.h"
#include "shell/windows/ExerciseWindow.h"

#include <array>
#include <vector>

namespace kubrix::program1 {

// The layouts of TfrmKX1Fr and TfrmKX1Gr: empty picture slots over the frames Rahmen1/Rahmen2.
const TExerciseWindowTable& KX1FrTable();
const TExerciseWindowTable& KX1GrTable();

// Bodies whose pictures make up a Normalriss candidate strip: entry c - 1 is the body whose
// picture is candidate c. column holds each body's index in the strip (a view index table
// column); a body whose index exceeds the strip built so far adds its picture.
std::vector<int> StripBodies(const std::vector<int>& column);

// Both program-1 exercise windows serve two difficulties: each opening copies the pictures of
// the selected one from the store into the window's slots before the exercise starts.
class TKubrix1Window : public TExerciseWindow {
    Q_OBJECT

public:
    // configs: difficulty 1 and 2 of this window.
    TKubrix1Window(const TExerciseWindowTable& table, std::array<const TExerciseConfig*, 2> configs,
                   const TPictureCatalog& pictures, TExerciseState& state, QWidget* mainWindow,
                   const TKubrix1Globals& globals, const TStoreLists& store);

protected:
    const TExerciseConfig& Prepare() override;
    // Copies the store's pictures of the difficulty into the slots.
    virtual void FillSlots(const TExerciseConfig& config) = 0;

    void Copy(const QLabel* from, QLabel* to);
    std::vector<QLabel*> Slots(const QString& prefix, int count) const;

    const TKubrix1Globals& globals_;
    const TStoreLists& store_;

private:
    QString windowClass_;
    std::array<const TExerciseConfig*, 2> configs_;
};

// "Frontalriss erkennen": Aufriss and Grundriss given, the Frontalrisse of all bodies to step.
class TfrmKX1Fr : public TKubrix1Window {
    Q_OBJECT

public:
    TfrmKX1Fr(std::array<const TExerciseConfig*, 2> configs, const TPictureCatalog& pictures,
              TExerciseState& state, QWidget* mainWindow, const TKubrix1Globals& globals,
              const TStoreLists& store);

protected:
    void FillSlots(const TExerciseConfig& config) override;
};

// "Grund- und Aufriss erkennen": the Frontalriss given, the distinct Aufrisse and Grundrisse
// to step.
class TfrmKX1Gr : public TKubrix1Window {
    Q_OBJECT

public:
    TfrmKX1Gr(std::array<const TExerciseConfig*, 2> configs, const TPictureCatalog& pictures,
              TExerciseState& state, QWidget* mainWindow, const TKubrix1Globals& globals,
              const TStoreLists& store);

protected:
    void FillSlots(const TExerciseConfig& config) override;
};

} // namespace kubrix::program1
