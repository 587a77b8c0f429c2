/*
 * Lays out the two exercise windows of program 1 and refills their picture slots at each opening.
 * Two tables place the slots of a view on top of each other, so an exercise changes pictures by
 * changing which slot is visible. Prepare reads the selected difficulty from the shared globals,
 * picks that configuration, lets the window's FillSlots copy pictures from the store's lists into
 * the slots, and returns the configuration. Slots are found again by name, so the tables and the
 * lookup both go through SlotName.
 */
#include "program1/windows/ExerciseWindows.h"

#include <QLabel>
#include <stdexcept>

namespace kubrix::program1 {

namespace {

// One slot per body. Both FillSlots index the slots by body, so no configuration's BodyCount may
// exceed this number.
constexpr int kSlotCount = 28;
constexpr QSize kFrontalSlot{167, 152};
constexpr QSize kOrthoSlot{113, 113};

// Slot names: imgFr01, imgAr01, imgGr01 ...; in TfrmKX1Fr the 25th Grundriss slot was named
// with a capital I.
QString SlotName(const QString& windowClass, const char* view, int k) {
    // The lookup by object name is case-sensitive, so the exception must apply when the slot is
    // created and when it is searched. Body 25's Grundriss slot is "ImgGr25" in TfrmKX1Fr but
    // "imgGr25" in TfrmKX1Gr; body 7's Aufriss is "imgAr07" in both.
    const bool capital =
        windowClass == QLatin1String("TfrmKX1Fr") && qstrcmp(view, "Gr") == 0 && k == 25;
    return QStringLiteral("%1mg%2%3")
        .arg(capital ? QLatin1Char('I') : QLatin1Char('i'))
        .arg(QLatin1String(view))
        .arg(k, 2, 10, QLatin1Char('0'));
}

// The places differ only in name: all share one position and size, so at most one of them should
// be visible at a time.
std::vector<TPicturePlace> SlotPlaces(const QString& windowClass, const char* view, int count,
                                      QPoint topLeft, QSize size) {
    std::vector<TPicturePlace> places;
    for (int k = 1; k <= count; ++k) {
        places.push_back({SlotName(windowClass, view, k), topLeft, size});
    }
    return places;
}

TExerciseWindowTable MakeFrTable() {
    const QString cls = QStringLiteral("TfrmKX1Fr");
    TExerciseWindowTable table{
        cls,
        1,
        TLayoutFamily::Frontalriss,
        TBorderKind::Sizeable,
        {{TViewKind::vkAufriss, {20, 25, 310, 20}, Qt::AlignHCenter},
         {TViewKind::vkGrundriss, {20, 365, 310, 20}, Qt::AlignHCenter},
         {TViewKind::vkFrontalriss, {520, 25, 250, 20}, Qt::AlignHCenter}},
        {{QStringLiteral("Rahmen1"), {30, 60}}, {QStringLiteral("Rahmen2"), {530, 60}}},
        {},
        {}};
    const auto aufriss = SlotPlaces(cls, "Ar", kSlotCount, {118, 76}, kOrthoSlot);
    const auto grundriss = SlotPlaces(cls, "Gr", kSlotCount, {118, 221}, kOrthoSlot);
    // Each entry of Given holds the pictures of one body that belong together: entry 0 pairs
    // imgAr01 with imgGr01.
    for (std::size_t i = 0; i < aufriss.size(); ++i) {
        table.Given.push_back({aufriss[i], grundriss[i]});
    }
    table.Strips.push_back(
        {TViewKind::vkFrontalriss, SlotPlaces(cls, "Fr", kSlotCount, {562, 99}, kFrontalSlot)});
    return table;
}

TExerciseWindowTable MakeGrTable() {
    const QString cls = QStringLiteral("TfrmKX1Gr");
    TExerciseWindowTable table{
        cls,
        1,
        TLayoutFamily::Normalriss,
        TBorderKind::Sizeable,
        {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, Qt::AlignHCenter},
         {TViewKind::vkAufriss, {460, 25, 310, 20}, Qt::AlignHCenter},
         {TViewKind::vkGrundriss, {460, 365, 310, 20}, Qt::AlignHCenter}},
        {{QStringLiteral("Rahmen1"), {30, 60}}, {QStringLiteral("Rahmen2"), {470, 60}}},
        {},
        {}};
    for (const TPicturePlace& place : SlotPlaces(cls, "Fr", kSlotCount, {62, 105}, kFrontalSlot)) {
        table.Given.push_back({place});
    }
    // The lengths 24 and 25 must match the counts TfrmKX1Gr::FillSlots asks for. With fewer places
    // here, Slots would throw at the next opening.
    table.Strips.push_back(
        {TViewKind::vkAufriss, SlotPlaces(cls, "Ar", 24, {558, 76}, kOrthoSlot)});
    table.Strips.push_back(
        {TViewKind::vkGrundriss, SlotPlaces(cls, "Gr", 25, {558, 221}, kOrthoSlot)});
    return table;
}

} // namespace

const TExerciseWindowTable& KX1FrTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the windows.
    static const TExerciseWindowTable table = MakeFrTable();
    return table;
}

const TExerciseWindowTable& KX1GrTable() {
    static const TExerciseWindowTable table = MakeGrTable();
    return table;
}

// The column {1, 2, 2, 1, 3} gives {1, 2, 5}: bodies 3 and 4 reuse candidates 2 and 1, and body 5
// brings the third picture. New indices must appear in the order 1, 2, 3 and so on; {1, 3} would
// give {1, 2} and put body 2 on candidate 2. An empty column gives an empty strip.
std::vector<int> StripBodies(const std::vector<int>& column) {
    std::vector<int> bodies;
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (column[i] > static_cast<int>(bodies.size())) {
            bodies.push_back(static_cast<int>(i) + 1);
        }
    }
    return bodies;
}

// Globals and store are kept as references and the configurations as pointers, so all of them must
// outlive the window. configs[1] is dereferenced right here, configs[0] only when difficulty 1 is
// opened.
TKubrix1Window::TKubrix1Window(const TExerciseWindowTable& table,
                               std::array<const TExerciseConfig*, 2> configs,
                               const TPictureCatalog& pictures, TExerciseState& state,
                               QWidget* mainWindow, const TKubrix1Globals& globals,
                               const TStoreLists& store)
    // Built for difficulty 2, whose strips are the longest.
    : TExerciseWindow(table, *configs[1], pictures, state, mainWindow), globals_(globals),
      store_(store), windowClass_(table.WindowClass), configs_(configs) {
    // As designed the caption names the exercise only; each opening adds the difficulty.
    const QString caption = windowTitle();
    // Keeps the text up to and including the first colon. Without a colon indexOf gives -1,
    // left(0) follows and the caption becomes empty.
    setWindowTitle(caption.left(caption.indexOf(QLatin1Char(':')) + 1));
}

const TExerciseConfig& TKubrix1Window::Prepare() {
    if (globals_.MaximizeOn800x600) {
        // Adds the flag to the current state, so other window state flags are kept.
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // Every value other than 2 selects difficulty 1. The slots are filled before the return, since
    // the caller starts the exercise with this configuration and expects its pictures in place.
    const TExerciseConfig& config = *configs_[globals_.SelectedDifficulty == 2 ? 1 : 0];
    FillSlots(config);
    return config;
}

// Leaves the slot hidden, whatever it was before, so that a slot still visible from an earlier
// exercise does not cover the new one.
void TKubrix1Window::Copy(const QLabel* from, QLabel* to) {
    to->hide();
    to->setPixmap(from->pixmap());
}

std::vector<QLabel*> TKubrix1Window::Slots(const QString& prefix, int count) const {
    std::vector<QLabel*> controls;
    for (int k = 1; k <= count; ++k) {
        // Entry k - 1 of the result is slot k. The temporary from toLatin1 lives until the end of
        // this statement, long enough for SlotName to read it.
        const QString name = SlotName(windowClass_, prefix.toLatin1().constData(), k);
        auto* slot = ClientArea()->findChild<QLabel*>(name);
        if (slot == nullptr) {
            throw std::logic_error("no picture slot " + name.toStdString());
        }
        controls.push_back(slot);
    }
    return controls;
}

TfrmKX1Fr::TfrmKX1Fr(std::array<const TExerciseConfig*, 2> configs, const TPictureCatalog& pictures,
                     TExerciseState& state, QWidget* mainWindow, const TKubrix1Globals& globals,
                     const TStoreLists& store)
    : TKubrix1Window(KX1FrTable(), configs, pictures, state, mainWindow, globals, store) {}

void TfrmKX1Fr::FillSlots(const TExerciseConfig& config) {
    const int difficulty = config.Difficulty;
    const std::vector<QLabel*> frontal = Slots(QStringLiteral("Fr"), kSlotCount);
    const std::vector<QLabel*> aufriss = Slots(QStringLiteral("Ar"), kSlotCount);
    const std::vector<QLabel*> grundriss = Slots(QStringLiteral("Gr"), kSlotCount);
    // This window's strip has one candidate per body, so index i means body i + 1 in all three
    // views. The store's lists need at least BodyCount entries.
    for (std::size_t i = 0; i < static_cast<std::size_t>(config.BodyCount); ++i) {
        Copy(store_.List(TViewKind::vkFrontalriss, difficulty)[i], frontal[i]);
        Copy(store_.List(TViewKind::vkAufriss, difficulty)[i], aufriss[i]);
        Copy(store_.List(TViewKind::vkGrundriss, difficulty)[i], grundriss[i]);
    }
    // Slots beyond the body count keep an earlier opening's pictures; they stay hidden.
    for (std::size_t i = static_cast<std::size_t>(config.BodyCount); i < frontal.size(); ++i) {
        frontal[i]->hide();
        aufriss[i]->hide();
        grundriss[i]->hide();
    }
}

TfrmKX1Gr::TfrmKX1Gr(std::array<const TExerciseConfig*, 2> configs, const TPictureCatalog& pictures,
                     TExerciseState& state, QWidget* mainWindow, const TKubrix1Globals& globals,
                     const TStoreLists& store)
    : TKubrix1Window(KX1GrTable(), configs, pictures, state, mainWindow, globals, store) {}

// The given Frontalriss goes by body, but the two strips go by candidate, so StripBodies first has
// to find the body that supplies each candidate's picture.
void TfrmKX1Gr::FillSlots(const TExerciseConfig& config) {
    const int difficulty = config.Difficulty;
    const std::vector<QLabel*> frontal = Slots(QStringLiteral("Fr"), kSlotCount);
    for (std::size_t i = 0; i < frontal.size(); ++i) {
        if (i < static_cast<std::size_t>(config.BodyCount)) {
            Copy(store_.List(TViewKind::vkFrontalriss, difficulty)[i], frontal[i]);
        } else {
            frontal[i]->hide();
        }
    }
    for (const TSelector& strip : config.Selectors) {
        const bool aufriss = strip.ViewKind == TViewKind::vkAufriss;
        const std::vector<QLabel*> controls =
            Slots(aufriss ? QStringLiteral("Ar") : QStringLiteral("Gr"), aufriss ? 24 : 25);
        const std::vector<int> bodies = StripBodies(strip.ViewIndexTable);
        // Catches a table whose indices skip a number or whose length disagrees with the
        // configuration, before candidates are shown under wrong numbers.
        if (static_cast<int>(bodies.size()) != strip.CandidateCount) {
            throw std::logic_error("view index table does not fill its strip of " +
                                   config.WindowClass);
        }
        const std::vector<QLabel*>& stored = store_.List(strip.ViewKind, difficulty);
        for (std::size_t c = 0; c < controls.size(); ++c) {
            if (c < bodies.size()) {
                // Body numbers start at 1 and the list at 0: with bodies {1, 2, 5}, candidate 3 (c
                // = 2) gets stored[4].
                Copy(stored[static_cast<std::size_t>(bodies[c] - 1)], controls[c]);
            } else {
                controls[c]->hide();
            }
        }
    }
}

} // namespace kubrix::program1
