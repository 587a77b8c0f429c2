#pragma once

#include "drawing/bitmap/Shapes.h"
#include "drawing/geometry/Body.h"
#include "drawing/solid/Solid.h"
#include "shell/bodyview/BodyTurn.h"

#include <QPointF>
#include <QWidget>
#include <map>

class QPainter;

namespace kubrix {

// One body, drawn as its turn says: turned, its faces shaded back to front with QPainter and its
// edges black, the hidden ones dashed on request, an arrow showing from where the view being
// moved into looks; in a view, exactly the lines of the view's picture. Dragging turns it, as do
// the arrow keys; the wheel and + and - zoom.
class TBodyCanvas : public QWidget {
    Q_OBJECT

public:
    // The body and the turn must outlive the canvas. who: how the body is named for assistive
    // technology ("Körper", "Dein Körper").
    TBodyCanvas(const drawing::TBody& body, TBodyTurn& turn, QString who,
                QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The lines the canvas shows in a view: the view as the level's pictures draw it.
    const drawing::TDrawing& ViewLines(TViewKind view);

    static constexpr int kSide = 280;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintTurned(QPainter& painter);
    void PaintView(QPainter& painter, TViewKind view);
    void PaintArrow(QPainter& painter, TViewKind view);
    QPointF Placed(const drawing::TPlaneMap& map, const std::array<double, 3>& point) const;
    void Rename();

    const drawing::TBody& body_;
    TBodyTurn& turn_;
    QString who_;
    drawing::TSolid solid_;
    std::array<double, 3> centre_; // of the body's box, placed in the canvas's middle
    std::map<TViewKind, drawing::TDrawing> views_;
    QPointF dragFrom_;
};

} // namespace kubrix
