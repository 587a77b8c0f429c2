#pragma once

#include <QColor>
#include <QWidget>

namespace kubrix {

// Vertical bar gauge 0..100 that fills from the bottom and writes its value as "42%" in the
// middle, the text inverted against bar and background.
class TGauge : public QWidget {
    Q_OBJECT

public:
    explicit TGauge(const QColor& barColor, QWidget* parent = nullptr);

    int Value() const { return value_; }
    // A changed value is drawn at once, not at the next pass of the event loop.
    void SetValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor barColor_;
    int value_ = 0;
};

} // namespace kubrix
