// The three programs' pictures as a screen of one scale shows them. CTest runs this once per
// scale, with QT_SCALE_FACTOR set.
#include "drawing/bitmap/Shapes.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/pictures/TransparentKey.h"
#include "shell/windows/testing/WindowProbe.h"
#include "tests/support/ProgramUnderTest.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>
#include <set>

using namespace kubrix;
using namespace kubrix::test;

namespace {

constexpr std::array kEntries{TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                              TMenuEntry::Normalriss1, TMenuEntry::Normalriss2};

bool IsBlack(QRgb pixel) {
    return qAlpha(pixel) == 255 && (pixel & 0xffffff) == 0;
}

// 32-bit pixels, to compare images of any format.
QImage Pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        colours.unite(QSet<QRgb>(line, line + image.width()));
    }
    return colours;
}

// The length of the black run through (x, y) in direction (dx, dy).
int Run(const QImage& image, int x, int y, int dx, int dy) {
    int length = 0;
    for (int step = -1; step <= 1; step += 2) {
        for (int i = step < 0 ? 0 : 1;; ++i) {
            const int px = x + step * i * dx;
            const int py = y + step * i * dy;
            if (!image.valid(px, py) || !IsBlack(image.pixel(px, py))) {
                break;
            }
            ++length;
        }
    }
    return length;
}

bool BlackIn(const QImage& image, QRect box) {
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (IsBlack(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// Which shapes of the drawing cover each picture pixel at scale 1.
class TCover {
public:
    TCover(const drawing::TDrawing& drawing, QSize size)
        : size_(size), shapes_(static_cast<std::size_t>(size.width() * size.height())) {
        for (std::size_t i = 0; i < drawing.Shapes.size(); ++i) {
            drawing::PaintShape(drawing.Shapes[i], 1.0, [&](drawing::TPixel pixel) {
                if (QRect({}, size_).contains(pixel.X, pixel.Y)) {
                    shapes_[Index(pixel.X, pixel.Y)].push_back(i);
                }
            });
        }
    }

    // Whether nothing but line `line`, and polygons painted before it, lies within two pixels
    // of (x, y): there its width is its own.
    bool Alone(const drawing::TDrawing& drawing, std::size_t line, int x, int y) const {
        for (int py = y - 2; py <= y + 2; ++py) {
            for (int px = x - 2; px <= x + 2; ++px) {
                if (!QRect({}, size_).contains(px, py)) {
                    continue;
                }
                for (const std::size_t other : shapes_[Index(px, py)]) {
                    const bool under = other < line && drawing.Shapes[other].Kind ==
                                                           drawing::TShape::TKind::Polygon;
                    if (other != line && !under) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y * size_.width() + x);
    }

    QSize size_;
    std::vector<std::vector<std::size_t>> shapes_;
};

// What is wrong with `drawn`, the picture `picture` drawn of `drawing` for a device of
// `scale`, or an empty string: its size; a colour not the picture's; at scale 1 any pixel not
// the picture's; black farther than a pixel from the picture's, or none near it; a line of
// another width than the scale rounded, measured across each line wherever no other shape is
// near (amid the dashes of a hidden line). `lines` counts the places measured.
QString Fault(const QImage& picture, const drawing::TDrawing& drawing, const QImage& drawn,
              double scale, int& lines) {
    const int width = std::max(1, static_cast<int>(std::lround(scale)));
    const QSize size(drawing::ScaledSize(picture.width(), scale),
                     drawing::ScaledSize(picture.height(), scale));
    if (drawn.size() != size) {
        return QStringLiteral("size %1 x %2").arg(drawn.width()).arg(drawn.height());
    }
    if (const QSet<QRgb> strange = Colours(drawn) - Colours(picture); !strange.isEmpty()) {
        return QStringLiteral("%1 colours not its own, e.g. #%2")
            .arg(strange.size())
            .arg(*strange.begin(), 8, 16, QLatin1Char('0'));
    }
    if (scale == 1.0 && drawn != picture) {
        return QStringLiteral("differs at scale 1");
    }
    const auto cellOf = [scale](int device) {
        return static_cast<int>(std::floor((device + 0.5) / scale));
    };
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (IsBlack(drawn.pixel(x, y)) &&
                !BlackIn(picture, {cellOf(x) - 1, cellOf(y) - 1, 3, 3})) {
                return QStringLiteral("black at %1,%2 far from the picture's").arg(x).arg(y);
            }
        }
    }
    const auto deviceOf = [scale](int cell) {
        return static_cast<int>(std::floor((cell + 0.5) * scale));
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (IsBlack(picture.pixel(x, y)) &&
                !BlackIn(drawn, {deviceOf(x) - width, deviceOf(y) - width, 2 * width + 1,
                                 2 * width + 1})) {
                return QStringLiteral("picture's black at %1,%2 not drawn").arg(x).arg(y);
            }
        }
    }

    const TCover cover(drawing, picture.size());
    for (std::size_t i = 0; i < drawing.Shapes.size(); ++i) {
        const drawing::TShape& line = drawing.Shapes[i];
        if (line.Kind != drawing::TShape::TKind::Line) {
            continue;
        }
        const drawing::TPixel a = line.Points[0];
        const drawing::TPixel b = line.Points[1];
        const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        const bool hidden = line.Style == drawing::TLineStyle::Hidden;
        QString fault;
        drawing::WalkLine(a, b, [&](drawing::TPixel pixel, int step) {
            const int inDash = step % (drawing::kDashOn + drawing::kDashOff);
            if (!fault.isEmpty() || step < 2 || step + 2 > steps ||
                (hidden && (inDash == 0 || inDash >= drawing::kDashOn - 1)) ||
                !IsBlack(picture.pixel(pixel.X, pixel.Y)) ||
                !cover.Alone(drawing, i, pixel.X, pixel.Y)) {
                return;
            }
            // From the black device pixel nearest the pixel's centre.
            const QPointF centre = QPointF(pixel.X + 0.5, pixel.Y + 0.5) * scale;
            QPoint nearest(-1, -1);
            double distance = width + 1;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    const QPoint p(static_cast<int>(centre.x()) + dx,
                                   static_cast<int>(centre.y()) + dy);
                    const QPointF offset = QPointF(p) + QPointF(0.5, 0.5) - centre;
                    const double d = std::hypot(offset.x(), offset.y());
                    if (drawn.valid(p) && IsBlack(drawn.pixel(p)) && d < distance) {
                        nearest = p;
                        distance = d;
                    }
                }
            }
            const int across = nearest.x() < 0
                                   ? 0
                                   : std::min(Run(drawn, nearest.x(), nearest.y(), 1, 0),
                                              Run(drawn, nearest.x(), nearest.y(), 0, 1));
            if (across != width) {
                fault = QStringLiteral("line %1 is %2 px wide at %3,%4")
                            .arg(i)
                            .arg(across)
                            .arg(pixel.X)
                            .arg(pixel.Y);
            }
            ++lines;
        });
        if (!fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

// The device pixels of the client area's grab that belong to `label` alone: inside its
// rectangle where its picture is painted, outside every picture shown above it.
QRegion OwnPixels(QLabel* label, const QList<QLabel*>& shown, QWidget* client, double scale) {
    // The device pixels wholly inside a label's picture, or, `touched`, touched by it.
    const auto device = [&](QLabel* other, bool touched) {
        const QSize painted = other->size().boundedTo(
            (other->pixmap().deviceIndependentSize() - QSizeF(0.5, 0.5)).toSize());
        const QRectF logical(other->mapTo(client, QPoint(0, 0)), painted);
        const auto inward = [touched](double x, bool start) {
            return static_cast<int>(start != touched ? std::ceil(x) : std::floor(x));
        };
        const QPoint from(inward(logical.left() * scale, true) - (touched ? 1 : 0),
                          inward(logical.top() * scale, true) - (touched ? 1 : 0));
        const QPoint to(inward(logical.right() * scale, false) + (touched ? 1 : 0),
                        inward(logical.bottom() * scale, false) + (touched ? 1 : 0));
        return QRect(from, to - QPoint(1, 1));
    };
    const auto stacked = [](QLabel* widget) {
        return widget->parentWidget()->children().indexOf(widget);
    };
    QRegion own(device(label, false));
    for (QLabel* other : shown) {
        if (other->parentWidget() == label->parentWidget() && stacked(other) > stacked(label)) {
            own -= device(other, true);
        }
    }
    return own;
}

// Whether the grab shows `drawn` on all of `own` with its top left at some device pixel next
// to where the label starts; `at` gets that pixel.
bool GrabShows(const QImage& grab, const QImage& drawn, const QRegion& own, QPoint logical,
               double scale, QPoint& at) {
    const QPoint near(static_cast<int>(std::floor(logical.x() * scale)),
                      static_cast<int>(std::floor(logical.y() * scale)));
    for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) {
            at = near + QPoint(dx, dy);
            bool same = true;
            for (const QRect& rect : own) {
                for (int y = rect.top(); same && y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); same && x <= rect.right(); ++x) {
                        const QPoint p = QPoint(x, y) - at;
                        same = drawn.valid(p) &&
                               (qAlpha(drawn.pixel(p)) == 0 || drawn.pixel(p) == grab.pixel(x, y));
                    }
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

// The picture the exercise shows in the control of this name.
TPictureRef PictureIn(const TExerciseSetup& setup, const std::string& control) {
    for (const auto& [name, ref] : setup.Pictures) {
        if (name == control) {
            return ref;
        }
    }
    return {};
}

} // namespace

class TestScales : public QObject {
    Q_OBJECT

private:
    double scale_ = 1;

private slots:
    void initTestCase() {
        scale_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                     ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                     : 1.0;
        qInfo("scale %g", scale_);
    }

    void data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    // Every picture of the program, drawn for the scale: its own colours, each line as wide as
    // the scale rounded, black where the picture is black and nowhere else.
    void everyPictureIsDrawnExactly_data() { data(); }
    void everyPictureIsDrawnExactly() {
        QFETCH(int, program);
        const TPictureCatalog catalogue(PicturesOf(program));
        int lines = 0;
        for (const TPictureEntry& entry : PicturesOf(program)) {
            const TPictureRef ref{entry.WindowClass, entry.Name};
            const std::optional<drawing::TDrawing> drawing = catalogue.Drawing(ref);
            if (!drawing) {
                continue; // arrow glyphs: the icon test below
            }
            int measured = 0;
            const QString fault = Fault(Pixels(*catalogue.Find(ref)), *drawing,
                                        Pixels(catalogue.ImageFor(ref, scale_)), scale_, measured);
            QVERIFY2(
                fault.isEmpty(),
                qPrintable(QStringLiteral("%1/%2: %3").arg(entry.WindowClass, entry.Name, fault)));
            lines += measured;
        }
        qInfo("%d line places measured", lines);
    }

    // What the windows show: each showing picture exactly as drawn for the screen's scale, the
    // start picture too; the arrows in the glyphs' own colours.
    void windowsShowTheDrawnPictures_data() { data(); }
    void windowsShowTheDrawnPictures() {
        QFETCH(int, program);
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});
        const TPictureCatalog catalogue(PicturesOf(program));
        windows.Menu().show();
        QCOMPARE(windows.Menu().devicePixelRatioF(), scale_);
        {
            auto* start = qobject_cast<QLabel*>(Control(windows.Menu(), "imgStart"));
            QWidget* client = start->parentWidget();
            const QImage drawn = Pixels(start->pixmap().toImage());
            QCOMPARE(drawn, Pixels(WithTransparentKey(catalogue.ImageFor(
                                DescriptionOf(program).StartPicture.Ref, scale_))));
            QPoint at;
            QVERIFY(GrabShows(Pixels(client->grab().toImage()), drawn,
                              OwnPixels(start, {start}, client, scale_),
                              start->mapTo(client, QPoint(0, 0)), scale_, at));
        }

        for (const TMenuEntry entry : kEntries) {
            TExerciseWindow& window = windows.Window(entry);
            random.Add(FirstBodyDraws(window.Description()));
            windows.Menu().Open(entry);
            QList<QLabel*> shown;
            for (const auto& [label, ref] : window.ShownPictures()) {
                if (label->isVisibleTo(&window)) {
                    shown << label;
                }
            }
            QVERIFY2(shown.size() >= 2, qPrintable(QString::number(shown.size())));
            const QImage grab = Pixels(window.ClientArea()->grab().toImage());
            for (const auto& [label, ref] : window.ShownPictures()) {
                if (!shown.contains(label)) {
                    continue;
                }
                const QString where = QString::fromStdString(ref.Name);
                const QImage drawn = Pixels(label->pixmap().toImage());
                QCOMPARE(drawn, Pixels(catalogue.ImageFor(ref, scale_)));
                const QPoint logical =
                    label->mapTo(window.ClientArea(), label->contentsRect().topLeft());
                const QRegion own = OwnPixels(label, shown, window.ClientArea(), scale_);
                QVERIFY2(!own.isEmpty(), qPrintable(where));
                QPoint at;
                QVERIFY2(GrabShows(grab, drawn, own, logical, scale_, at), qPrintable(where));
                if (scale_ == 1.0) {
                    QCOMPARE(at, logical);
                }
            }
            for (QPushButton* button : window.ClientArea()->findChildren<QPushButton*>()) {
                if (!button->objectName().startsWith(QStringLiteral("btnLinks")) &&
                    !button->objectName().startsWith(QStringLiteral("btnRechts"))) {
                    continue;
                }
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    const QImage glyph =
                        Pixels(button->icon().pixmap(button->iconSize(), 1.0, mode).toImage());
                    const QImage device =
                        Pixels(button->icon().pixmap(button->iconSize(), scale_, mode).toImage());
                    QCOMPARE(device.size(), button->iconSize() * scale_);
                    QVERIFY2((Colours(device) - Colours(glyph)).isEmpty(),
                             qPrintable(button->objectName()));
                }
            }
            window.close();
        }
    }

    // A window draws a picture for the screen when it first shows it and, while the program is
    // idle, the candidates next to the shown ones; the rest of each strip stays undrawn. A step
    // shows its picture exactly as drawn for the scale.
    void picturesAreDrawnWhenFirstShown_data() { data(); }
    void picturesAreDrawnWhenFirstShown() {
        QFETCH(int, program);
        std::set<std::size_t> opened;
        for (const TMenuEntry entry : kEntries) {
            if (!opened.insert(DescriptionOf(program).Menu[std::size_t(entry)].Window).second) {
                continue; // the same window with another exercise
            }
            // Afresh: windows share pictures.
            TScriptedRandom random;
            TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random,
                                    {1024, 768});
            const TPictureCatalog& catalogue = windows.Pictures();
            TExerciseWindow& window = windows.Window(entry);
            random.Add(FirstBodyDraws(window.Description())); // every strip on candidate 2
            windows.Menu().Open(entry);
            const TExerciseSetup& setup = *window.Running();
            std::set<std::string> shown; // pictures, by name: strips may share one with a view
            for (const auto& [label, ref] : window.ShownPictures()) {
                if (label->isVisibleTo(&window)) {
                    shown.insert(ref.Name);
                    QVERIFY2(catalogue.HasPixmap(ref, scale_), ref.Name.c_str());
                }
            }
            const auto drawn = [&](const std::vector<std::string>& strip, std::size_t c) {
                return catalogue.HasPixmap(PictureIn(setup, strip[c % strip.size()]), scale_);
            };
            const auto unseen = [&](const std::vector<std::string>& strip, std::size_t c) {
                return shown.count(PictureIn(setup, strip[c]).Name) == 0;
            };
            for (const std::vector<std::string>& strip : setup.Strips) {
                for (std::size_t c = 0; c < strip.size(); ++c) {
                    QVERIFY2(!unseen(strip, c) || !drawn(strip, c), strip[c].c_str());
                }
            }
            for (const std::vector<std::string>& strip : setup.Strips) {
                QTRY_VERIFY2(drawn(strip, 0) && drawn(strip, 2), strip[2].c_str());
            }
            QTest::qWait(300); // idle: time to draw more ahead, were it wrongly drawing more
            for (const std::vector<std::string>& strip : setup.Strips) {
                for (std::size_t c = 3; c + 1 < strip.size(); ++c) {
                    QVERIFY2(!unseen(strip, c) || !drawn(strip, c), strip[c].c_str());
                }
            }

            const std::string& next = setup.Strips.front()[2];
            auto* arrow = qobject_cast<QPushButton*>(Control(
                window, QString::fromStdString(ArrowButtonName(
                            TDirection::Right, setup.Config.Selectors.front().ButtonSuffix))));
            QTest::mouseClick(arrow, Qt::LeftButton);
            auto* label = qobject_cast<QLabel*>(Control(window, QString::fromStdString(next)));
            QVERIFY(label->isVisibleTo(&window));
            const QImage pixels = Pixels(label->pixmap().toImage());
            QCOMPARE(pixels, Pixels(catalogue.ImageFor(PictureIn(setup, next), scale_)));
            QList<QLabel*> visible;
            for (const auto& [control, ref] : window.ShownPictures()) {
                if (control->isVisibleTo(&window)) {
                    visible << control;
                }
            }
            QPoint at;
            QVERIFY2(GrabShows(Pixels(window.ClientArea()->grab().toImage()), pixels,
                               OwnPixels(label, visible, window.ClientArea(), scale_),
                               label->mapTo(window.ClientArea(), label->contentsRect().topLeft()),
                               scale_, at),
                     next.c_str());
            window.close();
        }
    }
};

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
