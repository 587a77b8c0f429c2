#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

// Answers every message box that comes up while it lives and records what it showed. A test
// compares Boxes afterwards, so a box that never came fails it.
class TMessageBoxCatcher {
public:
    struct TBox {
        QString Title;
        QMessageBox::Icon Icon;
        QString Text;
        bool WaitCursor; // the hourglass was still up while the box showed
    };

    TMessageBoxCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(20);
    }

    std::vector<TBox> Boxes;

private:
    void Answer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                Boxes.push_back({box->windowTitle(), box->icon(), box->text(),
                                 QApplication::overrideCursor() != nullptr});
                box->done(QMessageBox::Ok);
            }
        }
    }

    QTimer timer_;
};
