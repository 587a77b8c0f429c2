// Every window of every program on an X server with a window manager: its frame, as the server
// and the window manager have it, lies on the screen's available area, or starts at the area's
// top left where it is larger; where it fits, it stands where it was designed to.
#include "shell/windows/Auswertung.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "tests/support/ProgramUnderTest.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// The window manager's view of the screen, on a connection of the test's own, in device pixels.
class TServer {
public:
    TServer() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~TServer() { xcb_disconnect(connection_); }
    TServer(const TServer&) = delete;
    TServer& operator=(const TServer&) = delete;

    // What the window manager leaves to windows (_NET_WORKAREA of the first desktop).
    QRect Area() {
        const std::vector<quint32> area = Cardinals(root_, "_NET_WORKAREA");
        return area.size() >= 4 ? QRect(static_cast<int>(area[0]), static_cast<int>(area[1]),
                                        static_cast<int>(area[2]), static_cast<int>(area[3]))
                                : QRect();
    }

    // The frame around the mapped window, or an empty rectangle while the window manager has
    // not framed it.
    QRect Frame(const QWidget& widget) {
        const auto window = static_cast<xcb_window_t>(widget.winId());
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool viewable =
            attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        const std::vector<quint32> extents = Cardinals(window, "_NET_FRAME_EXTENTS");
        if (!viewable || extents.size() != 4) {
            return {};
        }
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        QRect frame;
        if (geometry != nullptr && origin != nullptr) {
            // _NET_FRAME_EXTENTS: left, right, top, bottom.
            frame = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                        .adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        }
        free(geometry);
        free(origin);
        return frame;
    }

private:
    std::vector<quint32> Cardinals(xcb_window_t window, const char* name) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 1, static_cast<quint16>(strlen(name)), name),
            nullptr);
        std::vector<quint32> values;
        if (atom == nullptr || atom->atom == XCB_ATOM_NONE) {
            free(atom);
            return values;
        }
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 64),
            nullptr);
        free(atom);
        if (property != nullptr && property->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(property));
            values.assign(data, data + xcb_get_property_value_length(property) / 4);
        }
        free(property);
        return values;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

QString Text(const QRect& rect) {
    return QStringLiteral("%1 x %2 at %3, %4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// Qt gives a frame's margins in whole logical pixels: at three times the scale a border of one
// device pixel counts as none, so an edge of the frame may lie up to half a logical pixel off
// where the program put it.
int Slack(const QWidget& window) {
    return static_cast<int>(window.devicePixelRatioF() / 2);
}

// Why the frame is not on the area, or nothing: on one axis within the area, or, where larger,
// starting at the area's edge.
QString OffTheArea(const QRect& frame, const QRect& area, int slack) {
    const auto axis = [slack](int start, int extent, int areaStart, int room) {
        if (extent > room) {
            return std::abs(start - areaStart) <= slack;
        }
        return start >= areaStart - slack && start + extent <= areaStart + room + slack;
    };
    if (frame.isEmpty()) {
        return QStringLiteral("not framed yet");
    }
    if (axis(frame.x(), frame.width(), area.x(), area.width()) &&
        axis(frame.y(), frame.height(), area.y(), area.height())) {
        return {};
    }
    return QStringLiteral("frame %1 off the area %2").arg(Text(frame), Text(area));
}

// Waits for the window manager to frame the window and checks where the frame stays; gives the
// frame.
QRect CheckOnTheArea(TServer& server, const QWidget& window, const char* what) {
    const QRect area = server.Area();
    const int slack = Slack(window);
    QString fault;
    const auto settled = [&] {
        fault = OffTheArea(server.Frame(window), area, slack);
        return fault.isEmpty();
    };
    [&] { QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(what + (": " + fault)), 20000); }();
    // A later placement must not take it off again.
    QTest::qWait(300);
    const QRect frame = server.Frame(window);
    const QString later = OffTheArea(frame, area, slack);
    [&] { QVERIFY2(later.isEmpty(), qPrintable(what + (" later: " + later))); }();
    return frame;
}

// Where the frame centred over `over` would lie on the area, it stands there.
void CheckCentredWhereItFits(const QRect& frame, const QRect& over, const QRect& area, int slack,
                             const char* what) {
    const QRect centred = frame.translated(over.center() - frame.center());
    if (!area.contains(centred)) {
        return;
    }
    const QPoint off = frame.center() - over.center();
    QVERIFY2(std::abs(off.x()) <= 1 + slack && std::abs(off.y()) <= 1 + slack,
             qPrintable(QStringLiteral("%1: frame %2 not centred over %3")
                            .arg(QLatin1String(what), Text(frame), Text(over))));
}

bool IsNamed(const QWidget* window, const char* name) {
    return window->objectName() == QLatin1String(name);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void everyWindowOnTheScreen_data();
    void everyWindowOnTheScreen();
};

void TestPlacement::everyWindowOnTheScreen_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<TMenuEntry>("entry");
    for (const TProgram& program : Programs()) {
        const TProgramDescription& description = program.Description();
        std::vector<std::size_t> seen;
        for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                       TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
            const std::size_t window = description.Menu[static_cast<std::size_t>(entry)].Window;
            if (std::find(seen.begin(), seen.end(), window) != seen.end()) {
                continue;
            }
            seen.push_back(window);
            QTest::addRow("Kubrix%d-%s", program.Number,
                          description.Windows.at(window).WindowClass.c_str())
                << program.Number << entry;
        }
    }
}

// The menu, the exercise window over it, the verdict, the body view and the evaluation; then the
// exercise opened again after the pupil left it partly off the screen's right and bottom edges.
void TestPlacement::everyWindowOnTheScreen() {
    QFETCH(int, program);
    QFETCH(TMenuEntry, entry);
    TServer server;
    const QRect area = server.Area();
    QVERIFY(!area.isEmpty());
    TMersenneRandom random(20261218);
    TProgramUnderTest kubrix(program, random, false, true);
    kubrix.Evaluation().SetPause([](std::chrono::milliseconds) {});
    TfrmMenu& menu = kubrix.Menu();
    const int slack = Slack(menu);

    menu.show();
    const QRect menuFrame = CheckOnTheArea(server, menu, "menu");
    CheckCentredWhereItFits(menuFrame, area, area, slack, "menu");
    QVERIFY(!QTest::currentTestFailed());

    menu.Open(entry);
    TExerciseWindow& window = kubrix.Window(entry);
    const QRect exerciseFrame = CheckOnTheArea(server, window, "exercise");
    CheckCentredWhereItFits(exerciseFrame, menuFrame, area, slack, "exercise over the menu");
    QVERIFY(!QTest::currentTestFailed());

    {
        int checked = 0;
        TMessageBoxAnswerer verdicts([&] {
            CheckOnTheArea(server, *QApplication::activeModalWidget(), "verdict");
            ++checked;
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(checked, 1);
    }
    QVERIFY(!QTest::currentTestFailed());

    {
        TModalAnswerer bodyView([](QWidget* w) { return IsNamed(w, "frmKoerper"); },
                                [&](QWidget* w) {
                                    CheckOnTheArea(server, *w, "body view");
                                    static_cast<QDialog*>(w)->accept();
                                });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnKoerper")),
                          Qt::LeftButton);
        QCOMPARE(bodyView.Count(), 1);
    }
    QVERIFY(!QTest::currentTestFailed());

    {
        TModalAnswerer evaluation([](QWidget* w) { return IsNamed(w, "frmAuswertung"); },
                                  [&](QWidget* w) {
                                      const QRect frame = CheckOnTheArea(server, *w, "evaluation");
                                      CheckCentredWhereItFits(frame, menuFrame, area, slack,
                                                              "evaluation over the menu");
                                      static_cast<QDialog*>(w)->done(QDialog::Accepted);
                                  });
        window.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
        QCOMPARE(evaluation.Count(), 1);
    }
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(menu.isVisible());
    CheckOnTheArea(server, menu, "menu shown again");
    QVERIFY(!QTest::currentTestFailed());

    // Left by the pupil reaching beyond the right and bottom edges.
    menu.Open(entry);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect logicalArea = window.screen()->availableGeometry();
    window.move(logicalArea.right() - 100, logicalArea.bottom() - 80);
    QTRY_VERIFY(!logicalArea.contains(window.frameGeometry()));
    window.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
    QTRY_VERIFY(menu.isVisible());
    menu.Open(entry);
    const QRect again = CheckOnTheArea(server, window, "exercise opened again");
    // Kept as near as the area allows: at its right and bottom edges where it fits.
    if (again.width() <= area.width()) {
        QVERIFY2(std::abs(again.right() - area.right()) <= slack, qPrintable(Text(again)));
    }
    if (again.height() <= area.height()) {
        QVERIFY2(std::abs(again.bottom() - area.bottom()) <= slack, qPrintable(Text(again)));
    }
    window.close();
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
