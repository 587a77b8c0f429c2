#pragma once

#include "shell/pictures/PictureCatalog.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

namespace kubrix {

class TExerciseWindow;

// What sets one program's menu window apart.
struct TMenuRow {
    QString FrontalMenuName; // "Frontalriss" or "Frontalrisse"
    QString NormalMenuName;  // "Normalriss" or "Normalrisse"
};

// The submenu entries in menu order.
enum class TMenuEntry { Frontalriss1, Frontalriss2, Normalriss1, Normalriss2 };

// The main window: start picture, version, credit line and the menu that opens the exercises.
class TfrmMenu : public QMainWindow {
    Q_OBJECT

public:
    TfrmMenu(const TMenuRow& row, const TPictureCatalog& pictures);

    // The windows the four submenu entries open, in menu order; they are created after the
    // menu window, so they are handed in afterwards.
    void SetExercises(const std::array<TExerciseWindow*, 4>& windows);

    // Runs after the menu has hidden itself and before the window opens, with the entry's
    // difficulty (1 or 2).
    void SetBeforeOpen(std::function<void(int difficulty)> beforeOpen) {
        beforeOpen_ = std::move(beforeOpen);
    }

    void Open(TMenuEntry entry);

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu(const TMenuRow& row);
    void BuildClientArea(const TPictureCatalog& pictures);

    std::array<TExerciseWindow*, 4> windows_{};
    std::function<void(int)> beforeOpen_;
    bool placed_ = false;
};

} // namespace kubrix
