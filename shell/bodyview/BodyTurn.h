#pragma once

#include "drawing/solid/Turn.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <optional>

namespace kubrix {

// How the bodies of the body view are seen, shared by every body the window shows so that they
// turn together: the pose a pupil turns by mouse or keys, the zoom, and the moves into a view,
// eased on the clock so that a busy machine shortens no move but only drops frames.
class TBodyTurn : public QObject {
    Q_OBJECT

public:
    // views: each view's projection as the level's pictures draw it; start: the unit of the
    // first pose (the Frontalriss's, so that the body starts about its picture's size).
    TBodyTurn(std::map<TViewKind, drawing::TViewSpec> views, QObject* parent = nullptr);

    const drawing::TPose& Pose() const { return pose_; }
    double Zoom() const { return zoom_; }
    // The view whose projection the pose is exactly, once a move into it has ended.
    std::optional<TViewKind> AtView() const { return atView_; }
    // The view being moved into or reached last, until the pupil turns the body.
    std::optional<TViewKind> Heading() const { return heading_; }
    const drawing::TViewSpec& Viewing(TViewKind view) const { return views_.at(view); }
    bool HiddenEdges() const { return hiddenEdges_; }
    bool Moving() const { return timer_.isActive(); }

    void Turn(double yaw, double pitch);
    void ZoomBy(double factor);
    void MoveInto(TViewKind view);
    // The start pose and zoom again.
    void Reset();
    void SetHiddenEdges(bool shown);

    static constexpr int kMoveMilliseconds = 700;

signals:
    void Changed();

private:
    void Step();

    std::map<TViewKind, drawing::TViewSpec> views_;
    drawing::TPose start_;
    drawing::TPose pose_;
    double zoom_ = 1;
    bool hiddenEdges_ = true;
    std::optional<TViewKind> atView_;
    std::optional<TViewKind> heading_;
    drawing::TPose from_;
    drawing::TPose to_;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace kubrix
