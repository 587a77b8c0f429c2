/*
 * A 5 ms timer keeps firing inside a modal window's own event loop; each tick looks at the active
 * modal window and passes a new match to the answer function. The message box variant supplies
 * both functions: it matches by type, records the box, runs the hook and clicks a button.
 */
#include "shell/windows/testing/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

namespace kubrix::test {

TModalAnswerer::TModalAnswerer(TMatch match, TAnswer answer)
    : match_(std::move(match)), answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, &TModalAnswerer::Poll);
    timer_.start(5);
}

void TModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || !modal->isVisible() || !match_(modal)) {
        return;
    }
    // Set before answering, because the answer may run an event loop in which the timer fires
    // again; the same window would then be answered twice.
    last_ = modal;
    ++count_;
    answer_(modal);
}

TMessageBoxAnswerer::TMessageBoxAnswerer(std::function<void()> whileOpen, const QString& press)
    : whileOpen_(std::move(whileOpen)),
      answerer_([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                [this, press](QWidget* modal) {
                    auto* box = static_cast<QMessageBox*>(modal);
                    TBoxRecord record{box->windowTitle(),
                                      box->icon(),
                                      box->text(),
                                      {},
                                      QApplication::overrideCursor() != nullptr};
                    for (QAbstractButton* button : box->buttons()) {
                        record.Buttons << button->text();
                    }
                    boxes_.push_back(record);
                    if (whileOpen_) {
                        whileOpen_();
                    }
                    // The box must have a button. With Ja and Nein, a press of "Nein" picks Nein,
                    // and a caption that matches neither leaves Ja. The comparison is exact,
                    // including any ampersand.
                    QAbstractButton* answer = box->buttons().first();
                    for (QAbstractButton* button : box->buttons()) {
                        answer = button->text() == press ? button : answer;
                    }
                    answer->click();
                }) {}

} // namespace kubrix::test
