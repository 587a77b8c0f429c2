#include "shell/font/DesignFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtGlobal>

namespace kubrix {

QString DesignFamily() {
    return QStringLiteral("Liberation Sans");
}

QFont DesignFont(int pixelSize, bool bold) {
    QFont font(DesignFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void InstallDesignFont() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (const char* file :
         {":/kubrix/fonts/LiberationSans-Regular.ttf", ":/kubrix/fonts/LiberationSans-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(file)) < 0) {
            qWarning("kubrix: the carried font %s cannot be loaded", file);
        }
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({DesignFamily()});
    // QApplication keeps the platform's fonts for menus and message boxes apart; setting its
    // font replaces those too.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::setFont(font);
    } else {
        QGuiApplication::setFont(font);
    }
}

} // namespace kubrix
