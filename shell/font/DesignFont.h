#pragma once

#include <QString>

namespace kubrix {

// The family the windows and worksheets were designed in: Liberation Sans, Arial's metrics.
QString DesignFamily();

// Makes the Liberation Sans the programs carry known to the application, whatever fonts the
// system has (none, or no Arial under Wine), and makes it the application's font at the
// platform's size, so menus, message boxes and dialogs show it too. Call once the
// QGuiApplication (or QApplication) exists and before any window is made; later calls change
// nothing.
void InstallDesignFont();

} // namespace kubrix
