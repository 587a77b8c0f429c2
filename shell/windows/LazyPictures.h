#pragma once

#include "shell/pictures/PictureCatalog.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QLabel;

namespace kubrix {

// The pictures of a window's controls: each is drawn for the window's screen when its control is
// first shown (whatever shows it), not before, and the catalogue keeps it for the rest of the
// run; the pictures likely to be shown next are drawn ahead, one at a time, while the program is
// idle, so that showing them later costs nothing.
class TLazyPictures : public QObject {
public:
    // The catalogue must outlive this.
    TLazyPictures(const TPictureCatalog& pictures, QObject* parent);

    // Which picture each of these controls shows from now on (the others keep theirs); those
    // visible now get their new pictures.
    void Assign(std::vector<std::pair<QLabel*, TPictureRef>> assignments);
    const std::vector<std::pair<QLabel*, TPictureRef>>& Assignments() const { return assignments_; }
    // The device pixel ratio to draw for; the controls not hidden get their pictures again.
    void SetRatio(qreal ratio);
    // What to draw next while idle, in this order, in place of what was still to be drawn.
    void DrawAhead(std::vector<QLabel*> controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the control its picture at the ratio; drawn now unless it was before.
    void Show(QLabel* control);
    void DrawNextAhead();

    const TPictureCatalog& pictures_;
    std::vector<std::pair<QLabel*, TPictureRef>> assignments_; // the last ones
    std::map<QLabel*, TPictureRef> pictureOf_;
    std::set<QLabel*> held_; // the controls holding their pictures at the ratio
    qreal ratio_ = 1;
    std::vector<QLabel*> ahead_;
    QTimer idle_;
};

} // namespace kubrix
