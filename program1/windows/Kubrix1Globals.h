#pragma once

#include <QSize>

namespace kubrix::program1 {

// What the Kubrix1 menu sets and its exercise windows read when they open.
struct TKubrix1Globals {
    int SelectedDifficulty = 1;     // set by the menu entry just before its window opens
    bool MaximizeOn800x600 = false; // decided once, when the menu window is created
};

// Exactly 800 x 600: only there do the windows open maximised.
inline bool IsScreen800x600(QSize screen) {
    return screen == QSize(800, 600);
}

} // namespace kubrix::program1
