#pragma once

#include <QFont>
#include <QString>

namespace kubrix {

// The family the windows and worksheets were designed in: Liberation Sans, Arial's metrics.
QString DesignFamily();

// The windows were designed for Arial; the carried Liberation Sans has its metrics and is named
// outright so that no font substitution can change a layout.
QFont DesignFont(int pixelSize, bool bold);

// Makes the Liberation Sans the programs carry known to the application, whatever fonts the
// system has (none, or no Arial under Wine), and makes it the application's font at the
// platform's size, so menus, message boxes and dialogs show it too. Call once the
// QGuiApplication (or QApplication) exists and before any window is made; later calls change
// nothing.
void InstallDesignFont();

} // namespace kubrix
