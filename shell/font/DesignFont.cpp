#include "shell/font/DesignFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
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
        // Read where the program carries it, uncompressed: no copy is made.
        const QResource resource{QString::fromLatin1(file)};
        const QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size()));
        if (resource.compressionAlgorithm() != QResource::NoCompression ||
            QFontDatabase::addApplicationFontFromData(data) < 0) {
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
