// Reference probe: the smallest Qt Widgets window of the menu window's size.
#include "bench/shell/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(792, 554);
    TFirstPaint probe(window);
    window.show();
    return QApplication::exec();
}
