/*
 * Supplies the window tests with synthetic pictures and finds a window by its class name. Each
 * window table is run through Kubrix2PictureSize to size its pictures, and the finished set feeds
 * the program definition from which the windows are created. The picture test expects the same
 * sizes, so a change here affects both.
 */
#include "program2/windows/tests/Kubrix2Fixture.h"

#include "program2/windows/Kubrix2Windows.h"
#include "shell/windows/testing/WindowProbe.h"

#include <set>

namespace kubrix::test {

namespace {

// Joins all digits in the name, so "BR08G" gives 8; a name without digits gives 0.
int Number(const QString& name) {
    QString digits;
    for (const QChar c : name) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    return digits.toInt();
}

QSize EasyCandidateSize(QChar view, int body) {
    static const std::set<int> lying{3, 4, 7, 9, 10, 11, 12};
    const bool isLying = lying.count(body) != 0;
    const int wide = body == 8 ? 96 : 97;
    if (view == u'A') {
        return isLying ? QSize(59, 154) : QSize(wide, 154);
    }
    if (view == u'G') {
        return isLying ? QSize(59, 97) : QSize(wide, body == 5 || body >= 14 ? 59 : 58);
    }
    // Bodies 9 and 12 are lying too, but their Kreuzriss is 96 wide, so they must be handled
    // before the general lying case returns 97.
    if (body == 9 || body == 12) {
        return {96, 154};
    }
    return isLying ? QSize(97, 154) : QSize(59, 154);
}

QSize HardCandidateSize(QChar view, int body) {
    if (view == u'A') {
        return {body == 7 ? 96 : 97, 154};
    }
    if (view == u'G') {
        return {body == 7 ? 96 : 97, 58};
    }
    return {body == 3 || body == 5 ? 58 : 59, 154};
}

TSyntheticPictures Kubrix2Synthetic() {
    TSyntheticPictures pictures;
    for (const TExerciseWindowTable& table : program2::WindowTables()) {
        AddWindowPictures(pictures, table, [&](const QString& name) {
            return Kubrix2PictureSize(table.WindowClass, name);
        });
    }
    pictures.AddStartPicture({459, 345});
    return pictures;
}

} // namespace

QSize Kubrix2PictureSize(const QString& windowClass, const QString& name) {
    const bool frontalriss = windowClass == u"TKX2FL" || windowClass == u"TKX2FS";
    if (name == u"Leer") {
        return {290, 290};
    }
    if (name.startsWith(u"BL")) {
        return frontalriss ? QSize(290, 290) : QSize(230, 230);
    }
    if (frontalriss) {
        return {230, 230};
    }
    // Only candidates of the Normalriss windows get this far. "Leer", the "BL" pictures and the
    // Frontalriss names end in no view letter and have returned above. A letter other than A or G
    // counts as Kreuzriss.
    const QChar view = name.back();
    return windowClass == u"TKX2GL" ? EasyCandidateSize(view, Number(name))
                                    : HardCandidateSize(view, Number(name));
}

TKubrix2::TKubrix2()
    : synthetic_(Kubrix2Synthetic()),
      windows_(program2::Kubrix2Program(synthetic_.Entries()), Random) {
    // Replaces the pause with one that returns at once, so tests do not wait.
    Evaluation().SetPause([](std::chrono::milliseconds) {});
}

TExerciseWindow& TKubrix2::Window(const QString& windowClass) {
    // Window i is created from table i, so the index found in the tables also addresses the
    // window.
    for (std::size_t i = 0; i < 4; ++i) {
        if (program2::WindowTables()[i].WindowClass == windowClass) {
            return windows_.Window(i);
        }
    }
    throw std::invalid_argument("no Kubrix2 window " + windowClass.toStdString());
}

} // namespace kubrix::test
