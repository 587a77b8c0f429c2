#pragma once

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace kubrix {

// Shows the program's one file dialog over `parent`, after `prepare` has set it up for this use;
// the chosen file, or nothing on cancel. The dialog is made once and never destroyed: Qt's file
// dialog writes its folders into the user's settings when it is destroyed (the registry's
// HKCU\Software\QtProject, ~/.config/QtProject.conf), and the programs write nothing but what the
// user asks for.
std::optional<QString> RunFileDialog(QWidget* parent,
                                     const std::function<void(QFileDialog&)>& prepare);

} // namespace kubrix
