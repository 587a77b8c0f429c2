#pragma once

#include <QProxyStyle>
#include <vector>

class QWidget;

namespace kubrix {

// A clear frame inside every focused push button, the default button too, for pupils who work
// with the keyboard: the platforms' styles show the focus faintly, or on a default button not
// at all.
class TFocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The controls as a reader meets them, row by row from the top, each row from the left; Tab is
// made to follow this order.
std::vector<QWidget*> ChainInReadingOrder(std::vector<QWidget*> controls);

} // namespace kubrix
