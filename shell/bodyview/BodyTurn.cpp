/*
 * Keeps the pose and zoom that several canvases share and announces changes through Changed.
 * MoveInto notes both ends of a move and starts the timer, and Step places the pose by elapsed
 * time until the view is reached.
 */
#include "shell/bodyview/BodyTurn.h"

#include <algorithm>

namespace kubrix {

namespace {

// Seen from the front left and a little from above, as a pupil holds a body first.
constexpr double kStartYaw = 30;
constexpr double kStartPitch = 25;

} // namespace

TBodyTurn::TBodyTurn(std::map<TViewKind, drawing::TViewSpec> views, QObject* parent)
    : QObject(parent),
      views_(std::move(views)), start_{kStartYaw, kStartPitch,
                                       static_cast<double>(
                                           views_.at(TViewKind::vkFrontalriss).UnitPx),
                                       0, 0},
      pose_(start_) {
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, &TBodyTurn::Step);
}

void TBodyTurn::Turn(double yaw, double pitch) {
    // A timer left running would overwrite the new pose at its next tick.
    timer_.stop();
    pose_ = drawing::Turned(pose_, yaw, pitch);
    atView_.reset();
    heading_.reset();
    emit Changed();
}

void TBodyTurn::ZoomBy(double factor) {
    zoom_ = std::clamp(zoom_ * factor, 0.25, 4.0);
    emit Changed();
}

void TBodyTurn::MoveInto(TViewKind view) {
    // Starts from the current pose, so a move can also be redirected halfway.
    from_ = pose_;
    to_ = drawing::PoseOfView(views_.at(view));
    atView_.reset();
    heading_ = view;
    clock_.start();
    timer_.start();
    emit Changed();
}

void TBodyTurn::Reset() {
    timer_.stop();
    pose_ = start_;
    zoom_ = 1;
    atView_.reset();
    heading_.reset();
    emit Changed();
}

void TBodyTurn::SetHiddenEdges(bool shown) {
    hiddenEdges_ = shown;
    emit Changed();
}

void TBodyTurn::Step() {
    // After 350 of the 700 milliseconds t is 0.5, however many ticks came before.
    const double t = static_cast<double>(clock_.elapsed()) / kMoveMilliseconds;
    pose_ = drawing::Between(from_, to_, drawing::Eased(t));
    if (t >= 1) {
        timer_.stop();
        // The heading stays set, so after a move both it and atView_ name the view.
        atView_ = heading_;
    }
    emit Changed();
}

} // namespace kubrix
