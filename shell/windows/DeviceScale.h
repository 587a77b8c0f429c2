#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kubrix {

// Keeps a window's pictures drawn for its screen: `draw` gets the window's device pixel ratio
// when Draw() is called and again whenever the window is shown on, or moves to, a screen of
// another ratio than it last drew for.
class TDeviceScale : public QObject {
public:
    TDeviceScale(QWidget& window, std::function<void(qreal ratio)> draw);

    void Draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(qreal)> draw_;
    qreal drawnFor_ = 0;
};

} // namespace kubrix
