/*
 * Labels get their pixmaps in Show, reached from a show event, a new assignment, a changed ratio
 * or the idle timer. held_ marks the labels whose pixmap fits the present assignment and ratio, so
 * a step that makes a pixmap stale has to take its label out first.
 */
#include "shell/windows/LazyPictures.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace kubrix {

TLazyPictures::TLazyPictures(const TPictureCatalog& pictures, QObject* parent)
    : QObject(parent), pictures_(pictures) {
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &TLazyPictures::DrawNextAhead);
}

void TLazyPictures::Assign(std::vector<std::pair<QLabel*, TPictureRef>> assignments) {
    assignments_ = std::move(assignments);
    ahead_.clear();
    idle_.stop();
    for (const auto& [control, picture] : assignments_) {
        pictureOf_.insert_or_assign(control, picture);
        // Without this, Show would return early and leave the old picture.
        held_.erase(control);
        // Qt keeps a filter that is installed again just once, so a repeated assignment adds no
        // second call.
        control->installEventFilter(this);
        if (control->isVisible()) {
            Show(control);
        }
    }
}

bool TLazyPictures::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        Show(static_cast<QLabel*>(watched));
    }
    return false;
}

void TLazyPictures::SetRatio(qreal ratio) {
    if (ratio == ratio_) {
        return;
    }
    ratio_ = ratio;
    // Labels that are themselves hidden lose their mark and are drawn at their next show event.
    std::vector<QLabel*> redrawn;
    for (QLabel* control : held_) {
        if (!control->isHidden()) {
            redrawn.push_back(control);
        }
    }
    held_.clear();
    for (QLabel* control : redrawn) {
        Show(control);
    }
}

void TLazyPictures::Show(QLabel* control) {
    if (held_.count(control) != 0) {
        return;
    }
    const auto assigned = pictureOf_.find(control);
    if (assigned == pictureOf_.end()) {
        return;
    }
    control->setPixmap(pictures_.Pixmap(assigned->second, ratio_));
    held_.insert(control);
}

void TLazyPictures::DrawAhead(std::vector<QLabel*> controls) {
    ahead_ = std::move(controls);
    // {a, b, c} becomes c, b, a, so pop_back takes a first.
    std::reverse(ahead_.begin(), ahead_.end()); // drawn from the back
    if (ahead_.empty()) {
        idle_.stop();
    } else {
        idle_.start();
    }
}

void TLazyPictures::DrawNextAhead() {
    if (ahead_.empty()) {
        idle_.stop();
        return;
    }
    QLabel* next = ahead_.back();
    ahead_.pop_back();
    Show(next);
}

} // namespace kubrix
