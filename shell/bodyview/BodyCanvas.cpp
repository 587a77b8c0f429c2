/*
 * Draws one body either as a shaded solid in a free pose or, once the turn stands exactly in a
 * view, as that view's line picture. Mouse, wheel and keys change the TBodyTurn, and its Changed
 * signal makes the canvas rename and repaint itself, as it does for other canvases on the same
 * turn. paintEvent chooses between PaintView and PaintTurned and adds the arrow while a move into
 * a view is under way. The turned body and the arrow go through Placed, which keeps the centre of
 * the body's box in the middle of the canvas.
 */
#include "shell/bodyview/BodyCanvas.h"

#include "shell/bodyview/LinePicture.h"
#include "shell/review/AnswerReview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>

namespace kubrix {

namespace {

using TVec = std::array<double, 3>;

double Dot(const TVec& a, const TVec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TVec ToVec(const drawing::TPoint3i& p) {
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

// Calm colours: a grey blue, lit from the upper left front so that every side looks different.
QColor FaceColour(const drawing::TVector3i& normal) {
    const TVec n = ToVec(normal);
    const TVec light{-0.3, -0.5, 0.81};
    // Dividing by the normal's length makes the brightness independent of its scale, so the normal
    // must not be zero: (0, 0, 5) is lit by 0.81, just as (0, 0, 1) is. A face turned away from
    // the light gets 0 rather than a negative value.
    const double lit = std::max(0.0, Dot(n, light) / std::sqrt(Dot(n, n)));
    // Keeps unlit faces at 0.62 of the base colour. The light vector is about one long, so the
    // shade ends near 1 and the colour parts stay below 1, as fromRgbF needs.
    const double shade = 0.62 + 0.38 * lit;
    return QColor::fromRgbF(static_cast<float>(0.78 * shade), static_cast<float>(0.85 * shade),
                            static_cast<float>(0.95 * shade));
}

constexpr double kTurnPerPixel = 0.5; // degrees of turn per pixel dragged
constexpr double kTurnPerKey = 10;
constexpr double kZoomStep = 1.25;

} // namespace

// centre_ is computed from solid_, so solid_ must stay declared before centre_ in the class. The
// solid is made once; turning changes only how it is projected.
TBodyCanvas::TBodyCanvas(const drawing::TBody& body, TBodyTurn& turn, QString who, QWidget* parent)
    : QWidget(parent), body_(body), turn_(turn), who_(std::move(who)),
      solid_(drawing::MakeSolid(body)), centre_{(solid_.Box.MinX + solid_.Box.MaxX) / 2.0,
                                                (solid_.Box.MinY + solid_.Box.MaxY) / 2.0,
                                                (solid_.Box.MinZ + solid_.Box.MaxZ) / 2.0} {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSide, kSide);
    // Qt then leaves the background alone, which is why paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&turn_, &TBodyTurn::Changed, this, [this] {
        Rename();
        update();
    });
    Rename();
}

QSize TBodyCanvas::sizeHint() const {
    return {kSide, kSide};
}

// A view's lines are drawn on first request and then kept. The view alone is enough as a key,
// because the turn's viewings are fixed at its construction. Map entries stay in place, so a
// returned reference survives later insertions.
const drawing::TDrawing& TBodyCanvas::ViewLines(TViewKind view) {
    auto found = views_.find(view);
    if (found == views_.end()) {
        found = views_.emplace(view, ViewDrawing(body_, turn_.Viewing(view))).first;
    }
    return found->second;
}

void TBodyCanvas::Rename() {
    // AtView is empty during a move as well, so the name says "gedreht" until the view is reached.
    const auto view = turn_.AtView();
    setAccessibleName(view ? who_ + QStringLiteral(" im ") + QString::fromUtf8(ViewKindLabel(*view))
                           : who_ + QStringLiteral(", gedreht"));
    setAccessibleDescription(QStringLiteral(
        "Mit der Maus ziehen oder mit den Pfeiltasten drehen, mit + und - vergrößern"));
}

// The body's box centred in the canvas, as a view's picture is centred.
QPointF TBodyCanvas::Placed(const drawing::TPlaneMap& map, const TVec& point) const {
    // The rows of the map give the horizontal and vertical part of the offset from the box's
    // centre. In a canvas 280 wide, a part of 10 at zoom 2 lands at 140 + 20 = 160, while the
    // centre itself stays at 140 whatever the zoom.
    const double zoom = turn_.Zoom();
    const TVec offset{point[0] - centre_[0], point[1] - centre_[1], point[2] - centre_[2]};
    return QPointF(width() / 2.0 + zoom * Dot(map.Row0, offset),
                   height() / 2.0 + zoom * Dot(map.Row1, offset));
}

void TBodyCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (const auto view = turn_.AtView()) {
        PaintView(painter, *view);
    } else {
        PaintTurned(painter);
        if (const auto heading = turn_.Heading()) {
            PaintArrow(painter, *heading);
        }
    }
    if (hasFocus()) {
        QPen frame(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(frame);
        // PaintArrow leaves its navy brush set; without this reset the focus frame would be filled
        // and cover the picture.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TBodyCanvas::PaintTurned(QPainter& painter) {
    const drawing::TPlaneMap map = drawing::PlaneMapOf(turn_.Pose());
    const TVec direction = drawing::ViewingDirection(map);
    const double zoom = turn_.Zoom();
    // Edges grow with the zoom and the pose's unit: unit 20 at zoom 1 gives a width of 1.2, and at
    // zoom 0.25 the computed 0.3 is raised to 1.
    QPen edgePen(Qt::black, std::max(1.0, 1.2 * zoom * turn_.Pose().Unit / 20));
    edgePen.setCapStyle(Qt::RoundCap);
    const auto drawEdge = [&](const drawing::TSegment3& edge) {
        painter.drawLine(Placed(map, ToVec(edge.A)), Placed(map, ToVec(edge.B)));
    };
    // Later cells paint over earlier ones, so the order does the hiding. A face's edges are drawn
    // right after its fill, so that a nearer cell can cover them too.
    for (const std::size_t c : drawing::PaintingOrder(solid_, direction)) {
        for (const drawing::TSolidFace& face : solid_.Cells[c].Faces) {
            if (!drawing::FacesViewer(face, direction)) {
                continue;
            }
            QPolygonF polygon;
            for (const drawing::TPoint3i& corner : face.Corners) {
                polygon << Placed(map, ToVec(corner));
            }
            // Faces unsmoothed, so that coplanar neighbours meet without a seam; edges smooth.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(FaceColour(face.Normal));
            painter.drawPolygon(polygon);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(edgePen);
            for (const drawing::TSegment3& edge : face.Edges) {
                drawEdge(edge);
            }
        }
    }
    if (!turn_.HiddenEdges()) {
        return;
    }
    // Dashes over everything: where an edge is seen its solid line hides them, where a face
    // covers it only they show.
    QPen dashes(Qt::black, std::max(1.0, edgePen.widthF() * 0.7), Qt::DashLine);
    painter.setPen(dashes);
    for (const drawing::TSegment3& edge : solid_.Edges) {
        drawEdge(edge);
    }
}

// Exactly the view's picture: its lines drawn for the device's pixels, as the exercise draws
// its pictures, with the drawing's box centred as the turned body's box is.
void TBodyCanvas::PaintView(QPainter& painter, TViewKind view) {
    const drawing::TDrawing& lines = ViewLines(view);
    const drawing::TSize size = drawing::DrawingSize(body_, turn_.Viewing(view));
    const double ratio = devicePixelRatioF();
    QImage image =
        DrawnFor(lines, size, ratio * turn_.Zoom(), {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The image is already drawn in device pixels. Without this mark a screen with ratio 2 would
    // show it at twice its size.
    image.setDevicePixelRatio(ratio);
    // These are still device pixels, so the centring is done in them and divided by the ratio at
    // the end. A canvas of 280 at ratio 1.5 has 420 of them; an image 301 wide starts at 59.5,
    // rounded to 60, which is 40 in the painter's units. An image larger than the canvas gets a
    // negative start and is cut on both sides.
    const int wide = image.width();
    const int high = image.height();
    // Whole device pixels, so that the lines stay crisp.
    const QPointF topLeft(std::round((width() * ratio - wide) / 2) / ratio,
                          std::round((height() * ratio - high) / 2) / ratio);
    painter.drawImage(topLeft, image);
}

// From where the view looks: an arrow outside the body pointing at it along the view's
// direction.
void TBodyCanvas::PaintArrow(QPainter& painter, TViewKind view) {
    const drawing::TProjection projection = drawing::ProjectionFor(turn_.Viewing(view));
    TVec d = ToVec(projection.Direction);
    const double length = std::sqrt(Dot(d, d));
    // With a direction of length one, the distances below are measured in the body's own units.
    for (double& component : d) {
        component /= length;
    }
    const drawing::TCellBox& box = solid_.Box;
    const TVec half{(box.MaxX - box.MinX) / 2.0, (box.MaxY - box.MinY) / 2.0,
                    (box.MaxZ - box.MinZ) / 2.0};
    // Just outside the box on the viewer's side.
    const double reach =
        std::abs(d[0]) * half[0] + std::abs(d[1]) * half[1] + std::abs(d[2]) * half[2];
    const drawing::TPlaneMap map = drawing::PlaneMapOf(turn_.Pose());
    // The direction points the way the view looks, so going against it from the centre leads to
    // the viewer's side.
    const auto at = [&](double distance) {
        return Placed(map, {centre_[0] - d[0] * distance, centre_[1] - d[1] * distance,
                            centre_[2] - d[2] * distance});
    };
    // The reach is how far the box extends from its centre along the direction. For a box 4 long
    // in x and a view along x it is 2, so the arrow runs from 4.5 to 2.3 and stops short of the
    // body.
    const QPointF tail = at(reach + 2.5);
    const QPointF head = at(reach + 0.3);
    const QLineF shaft(tail, head);
    if (shaft.length() < 8) {
        return; // seen end-on: the view is nearly reached
    }
    const QColor navy(0, 0, 128);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(navy, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shaft);
    // The wing starts at the head and points back along the shaft. It is swung 25 degrees to one
    // side, then 50 back, which is 25 to the other. Its 12 pixels do not change with the zoom.
    QLineF wing = QLineF(head, tail).unitVector();
    wing.setLength(12);
    QPolygonF tip;
    tip << head;
    wing.setAngle(wing.angle() + 25);
    tip << wing.p2();
    wing.setAngle(wing.angle() - 50);
    tip << wing.p2();
    painter.setBrush(navy);
    painter.drawPolygon(tip);
}

void TBodyCanvas::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = event->position();
    setFocus(Qt::MouseFocusReason);
}

void TBodyCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Measured from the previous event, not from the press, since Turn adds to the current pose.
    // Moving 20 pixels right and 4 down turns by 10 and 2 degrees.
    const QPointF moved = event->position() - dragFrom_;
    dragFrom_ = event->position();
    turn_.Turn(moved.x() * kTurnPerPixel, moved.y() * kTurnPerPixel);
}

void TBodyCanvas::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120: 240 gives two notches and a factor of 1.5625, and -120 gives a
    // factor of 0.8.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) {
        turn_.ZoomBy(std::pow(kZoomStep, notches));
    }
    // Keeps the wheel from also scrolling a scroll area around the canvas.
    event->accept();
}

void TBodyCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        turn_.Turn(-kTurnPerKey, 0);
        return;
    case Qt::Key_Right:
        turn_.Turn(kTurnPerKey, 0);
        return;
    case Qt::Key_Up:
        turn_.Turn(0, -kTurnPerKey);
        return;
    case Qt::Key_Down:
        turn_.Turn(0, kTurnPerKey);
        return;
    case Qt::Key_Plus:
        turn_.ZoomBy(kZoomStep);
        return;
    case Qt::Key_Minus:
        turn_.ZoomBy(1 / kZoomStep);
        return;
    default:
        // The base class ignores the key, which lets it travel on to the parent, so that Escape
        // still closes a dialog.
        QWidget::keyPressEvent(event);
    }
}

} // namespace kubrix
