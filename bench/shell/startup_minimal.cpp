// Reference probe: the smallest Qt Widgets window of the menu window's size; with the argument
// "text" it shows one line of text, so that it loads the fonts as every program must.
#include "bench/shell/FirstPaint.h"

#include <QLabel>
#include <cstring>

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.resize(792, 554);
    if (text) {
        new QLabel(QStringLiteral("Version 2.0"), &window);
    }
    TFirstPaint probe(window);
    window.show();
    return QApplication::exec();
}
