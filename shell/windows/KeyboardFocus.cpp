/*
 * Serves keyboard use of the buttons: a proxy style that frames the focused button, and a function
 * that sorts controls by position and links them in Tab order.
 */
#include "shell/windows/KeyboardFocus.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace kubrix {

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), 2));
    painter->setBrush(Qt::NoBrush);
    // The two-pixel pen straddles the edge, so an inset of 2 keeps the whole stroke inside the
    // button.
    painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
    painter->restore();
}

std::vector<QWidget*> ChainInReadingOrder(std::vector<QWidget*> controls) {
    // Window coordinates make controls with different parents comparable. Rows go first: (505, 20)
    // precedes (460, 365).
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint p = a->mapTo(a->window(), QPoint(0, 0));
        const QPoint q = b->mapTo(b->window(), QPoint(0, 0));
        return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    // Starting at 1 leaves an empty or single-entry list unlinked.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
    return controls;
}

} // namespace kubrix
