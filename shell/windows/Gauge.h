#pragma once

#include <QColor>
#include <QWidget>

namespace kubrix {

// Vertical bar gauge 0..100 that fills from the bottom and writes its value as "42%" in the
// middle, the text inverted against bar and background. Assistive technology reads it as
// "<caption>: 42 Prozent".
class TGauge : public QWidget {
    Q_OBJECT

public:
    TGauge(const QColor& barColor, const QString& caption, QWidget* parent = nullptr);

    int Value() const { return value_; }
    // A changed value is drawn at once, not at the next pass of the event loop.
    void SetValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor barColor_;
    QString caption_;
    int value_ = 0;
};

} // namespace kubrix
