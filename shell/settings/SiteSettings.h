#pragma once

#include <QString>
#include <span>

class QSettings;

namespace kubrix {

// What a school presets for every pupil of a machine. The programs only read it: by group policy
// under Software\Policies\Kubrix in the registry (the machine's before the user's), elsewhere from
// Kubrix/Kubrix.conf in the system's settings folder (/etc/xdg). A value that cannot be meant is
// ignored, as if it were not set.
struct TSiteSettings {
    bool KeyboardMode = false; // "KeyboardMode" = 1
    bool BodyViewOff = false;  // "BodyView" = 0
    QString SaveFolder;        // "SaveFolder": an absolute folder, %NAME% replaced by the variable
};

// The settings from the sources, each already in the group that holds Kubrix's keys; for each
// key the first source with a usable value decides.
TSiteSettings SettingsFrom(std::span<QSettings* const> sources);

// The settings of this machine and user.
TSiteSettings ReadSiteSettings();

// The folder with every %NAME% replaced by the environment variable's value; empty where a
// variable is not set or the result is not an absolute path.
QString ExpandedFolder(const QString& folder);

// What a program starts with: the command line ("--tastatur", "--ohne-koerper") and the school's
// settings; either may turn the keyboard mode on and the body view off.
struct TStartOptions {
    bool Keyboard = false;
    bool BodyView = true;
};
TStartOptions StartOptions(int argc, const char* const* argv, const TSiteSettings& site);

} // namespace kubrix
