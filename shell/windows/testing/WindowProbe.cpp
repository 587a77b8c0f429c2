/*
 * Lets a test read an exercise window through the object names of its controls and get the result
 * as plain strings to compare. It also prepares what such a window needs beforehand: synthetic
 * pictures for its controls and the scripted random draws for its first exercise.
 */
#include "shell/windows/testing/WindowProbe.h"

#include "shell/windows/ExerciseWindow.h"
#include "shell/windows/FamilyLayout.h"

#include <QLabel>
#include <QPushButton>

namespace kubrix::test {

QStringList VisiblePictures(TExerciseWindow& window) {
    QStringList names;
    for (const QLabel* label : window.ClientArea()->findChildren<QLabel*>()) {
        // isVisibleTo leaves out whether the window itself is on the screen, so a window not yet
        // shown can be read too. Labels with text alone have no pixmap and drop out.
        if (!label->pixmap().isNull() && label->isVisibleTo(&window)) {
            names << label->objectName();
        }
    }
    names.sort();
    return names;
}

std::vector<int> FirstBodyDraws(const TExerciseWindowDescription& window) {
    // One draw for the body, then a 2 for each strip of the first setup: three strips give 1, 2,
    // 2, 2. The window must have a setup.
    std::vector<int> draws{1};
    draws.insert(draws.end(), window.Setups.front().Strips.size(), 2);
    return draws;
}

QStringList Counters(TExerciseWindow& window) {
    QStringList texts;
    for (const char* name : {"lblAnzahlKoerper", "lblAnzahlVersuche", "lblGesamtanzahl"}) {
        const auto* label = window.ClientArea()->findChild<QLabel*>(QString::fromLatin1(name));
        // A placeholder keeps the three positions fixed when a label is absent.
        texts << (label != nullptr ? label->text() : QStringLiteral("(missing)"));
    }
    return texts;
}

QString EnabledButtons(TExerciseWindow& window) {
    int arrows = 0;
    int arrowsEnabled = 0;
    for (const QPushButton* button : window.ClientArea()->findChildren<QPushButton*>()) {
        if (button->objectName().startsWith(QStringLiteral("btnLinks")) ||
            button->objectName().startsWith(QStringLiteral("btnRechts"))) {
            ++arrows;
            arrowsEnabled += button->isEnabled() ? 1 : 0;
        }
    }
    QStringList enabled;
    // With four arrow buttons, four enabled give "arrows", two give "mixed arrows" and none gives
    // no entry. The test for more than zero keeps a window without arrows from reporting them,
    // since 0 equals 0.
    if (arrowsEnabled == arrows && arrows > 0) {
        enabled << QStringLiteral("arrows");
    } else if (arrowsEnabled != 0) {
        enabled << QStringLiteral("mixed arrows");
    }
    for (const char* name : {"btnOk", "btnNeu"}) {
        const auto* button =
            window.ClientArea()->findChild<QPushButton*>(QString::fromLatin1(name));
        if (button != nullptr && button->isEnabled()) {
            // Cuts off "btn", so btnOk becomes "ok".
            enabled << QString::fromLatin1(name).mid(3).toLower();
        }
    }
    return enabled.join(QLatin1Char(','));
}

void AddWindowPictures(TSyntheticPictures& pictures, const TExerciseWindowDescription& window) {
    const QString windowClass = QString::fromStdString(window.WindowClass);
    for (const TPicturePlace& place : window.Backgrounds) {
        pictures.AddView(windowClass, QString::fromStdString(place.Name),
                         {place.Size.Width, place.Size.Height});
    }
    for (const TPicturePlace& place : window.Pictures) {
        // A control can show a different picture in each setup, so all setups are searched. The
        // picture is filed under its own window class, which may differ from this window's, but
        // gets the size of the control.
        for (const TExerciseSetup& setup : window.Setups) {
            for (const auto& [control, picture] : setup.Pictures) {
                if (control == place.Name) {
                    pictures.AddView(QString::fromStdString(picture.WindowClass),
                                     QString::fromStdString(picture.Name),
                                     {place.Size.Width, place.Size.Height});
                }
            }
        }
    }
    // Two selectors give four glyphs, a left and a right one each; only the first setup is
    // consulted.
    for (const TSelector& strip : window.Setups.front().Config.Selectors) {
        for (const TDirection direction : {TDirection::Left, TDirection::Right}) {
            pictures.AddGlyph(windowClass, QString::fromStdString(
                                               ArrowButtonName(direction, strip.ButtonSuffix)));
        }
    }
}

QWidget* Control(const QWidget& root, const QString& name) {
    return root.findChild<QWidget*>(name);
}

QWidget* Control(TExerciseWindow& window, const QString& name) {
    // Called only so that the controls exist before the search.
    window.ClientArea();
    // The cast selects the overload above; without it this function would call itself endlessly.
    return Control(static_cast<const QWidget&>(window), name);
}

} // namespace kubrix::test
