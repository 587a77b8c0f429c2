#pragma once

#include "drawing/bitmap/IndexedImage.h"
#include "drawing/bitmap/Shapes.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

namespace kubrix {

// A view's lines as the exercise draws them, black on white for the device's pixels, with some
// of them marked in a colour over a broad light band, so that a pupil finds them at a glance.
class TLinePicture : public QWidget {
    Q_OBJECT

public:
    TLinePicture(std::vector<drawing::TShape> lines, std::vector<drawing::TShape> marked,
                 QColor mark, drawing::TSize size, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<drawing::TShape> lines_;
    std::vector<drawing::TShape> marked_;
    QColor mark_;
    drawing::TSize size_;
};

// A drawing drawn for a screen of this device pixel ratio in the palette's colours, the ratio set
// on it.
QImage DrawnFor(const drawing::TDrawing& drawing, drawing::TSize size, double ratio,
                const QList<QRgb>& palette);

// The colours of what only the pupil's choice has and of what only the right picture has.
inline const QColor kOnlyChosen{215, 70, 0};
inline const QColor kOnlyRight{0, 100, 215};

} // namespace kubrix
