/*
 * Draws the picture set of the program and records every broken expectation in the set instead of
 * stopping at the first. For each difficulty the store pictures are drawn from the bodies, then
 * read back from the set and compared with the view index table, so drawing has to come before
 * checking. The comparison numbers the distinct bitmaps of a strip in body order and expects
 * exactly the numbers of the table. The window frames, arrow glyphs and start picture follow from
 * the program description.
 */
#include "program1/pictures/Kubrix1Set.h"

#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/ViewPictures.h"
#include "program1/description/Kubrix1Description.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <stdexcept>

namespace kubrix::program1 {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureSet;
using drawing::TSetFailure;

const std::array<const char*, 3> kStartBodies{"L01", "S08", "L07"};

// Pixels per cell edge and the oblique offset of one unit of depth (right and up).
struct TDrawingScale {
    int UnitPx;
    int Oblique;
};

// Ties a difficulty number to the letter that begins its body names, its drawing scale and the
// table name used in failure messages.
struct TDifficulty {
    int Number;
    char Letter;
    TDrawingScale Scale;
    const char* TableName;
};

constexpr TDifficulty kDifficulties[] = {
    {1, 'L', {22, 10}, "ViewIndexTableL"},
    {2, 'S', {19, 9}, "ViewIndexTableS"},
};

constexpr int kInset = 2;
// The 290 x 290 frame behind the Aufriss and Grundriss has the axis line; the 230 x 230 one
// behind the Frontalriss is plain.
constexpr int kAxisFrameSize = 290;

constexpr TViewKind kStoreViews[] = {TViewKind::vkFrontalriss, TViewKind::vkAufriss,
                                     TViewKind::vkGrundriss};

std::string Number2(int k) {
    // Twelve characters hold any 32-bit int with its sign and the terminating zero. Numbers below
    // 10 get a leading zero, which the body names need: 7 gives "07" for "L07".
    char text[12];
    std::snprintf(text, sizeof text, "%02d", k);
    return text;
}

// "12=13=23; 05=11" for the pictures that occur more than once, "none" otherwise.
std::string IdentityGroups(const std::vector<int>& positions) {
    // The map is ordered by position, so groups come out in the order of their pictures. Positions
    // 1, 2, 2, 3, 1 give "01=05; 02=03", and body 4 is left out because its picture occurs once.
    std::map<int, std::vector<int>> bodiesByPosition;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        bodiesByPosition[positions[i]].push_back(static_cast<int>(i) + 1);
    }
    std::string text;
    for (const auto& [position, group] : bodiesByPosition) {
        if (group.size() < 2) {
            continue;
        }
        text += text.empty() ? "" : "; ";
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i > 0) {
                text += '=';
            }
            text += Number2(group[i]);
        }
    }
    return text.empty() ? "none" : text;
}

// Compares one strip as drawn with one column of the table. Expects the Aufriss or the Grundriss,
// as any other view would be read from the Grundriss column.
void CheckAgainstTable(TPictureSet& set, const TDifficulty& difficulty, TViewKind view,
                       const TIndexRows& table) {
    const std::size_t column = view == TViewKind::vkAufriss ? 0 : 1;
    std::vector<const TBitmap*> pictures;
    for (int k = 1; k <= static_cast<int>(table.size()); ++k) {
        const drawing::TPicture* picture =
            set.Find({kStoreClass, StoreName(view, difficulty.Number, k)});
        pictures.push_back(picture ? std::get_if<TBitmap>(&picture->Image) : nullptr);
        // The numbering needs the bitmap of every body, and DistinctPositions dereferences each
        // pointer, so a strip with a gap is left without a comparison.
        if (pictures.back() == nullptr) {
            return;
        }
    }
    // The first six characters of body 1's picture name stand for the whole strip, the same key
    // that AddStore gives to its slots.
    const std::string strip = StoreName(view, difficulty.Number, 1).substr(0, 6);
    const std::vector<int> positions = DistinctPositions(pictures);
    std::vector<int> wanted;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        wanted.push_back(table[i][column]);
        // Each deviating body is reported by itself. One early deviation can shift the numbers of
        // later bodies, which is why the groups are reported once more as a whole below.
        if (positions[i] != wanted.back()) {
            set.Fail(
                {kStoreClass + "/" + StoreName(view, difficulty.Number, static_cast<int>(i) + 1),
                 "view index table",
                 "is distinct picture " + std::to_string(positions[i]) + " of " + strip + ", " +
                     difficulty.TableName + " gives " + std::to_string(wanted.back())});
        }
    }
    if (positions != wanted) {
        set.Fail({kStoreClass + "/" + strip, "identity groups",
                  "drawn " + IdentityGroups(positions) + ", wanted " + IdentityGroups(wanted)});
    }
}

// Returns a pointer into the given vector, valid while that vector is unchanged, or null when no
// body has the name.
const TBody* Named(const std::vector<TBody>& bodies, const std::string& name) {
    for (const TBody& body : bodies) {
        if (body.Name == name) {
            return &body;
        }
    }
    return nullptr;
}

void AddStore(TPictureSet& set, const std::vector<TBody>& bodies, const TDifficulty& difficulty,
              int count) {
    for (const TViewKind view : kStoreViews) {
        const TSize size = StorePictureSize(view, difficulty.Number);
        for (int k = 1; k <= count; ++k) {
            const std::string bodyName = difficulty.Letter + Number2(k);
            // Aufriss and Grundriss strips have their identity groups: only distinct pictures
            // there must differ clearly.
            const drawing::TPictureSlot slot{{kStoreClass, StoreName(view, difficulty.Number, k)},
                                             TPictureFormat::Mono,
                                             size.Width,
                                             size.Height,
                                             StoreName(view, difficulty.Number, 1).substr(0, 6),
                                             view != TViewKind::vkFrontalriss};
            // Bodies are found by name, so their order in the catalogue does not matter here. A
            // missing one is recorded once for each of the three views.
            const TBody* body = Named(bodies, bodyName);
            if (body == nullptr) {
                set.Fail({"catalogue", "bodies", "body " + bodyName + " is missing"});
            }
            // The callable captures locals of this loop pass by reference, so it must run before
            // the pass ends.
            set.AddDrawn(slot, [&] {
                drawing::TViewSpec viewSpec;
                viewSpec.Kind = view;
                viewSpec.UnitPx = difficulty.Scale.UnitPx;
                viewSpec.ObliqueDx = difficulty.Scale.Oblique;
                viewSpec.ObliqueDy = difficulty.Scale.Oblique;
                viewSpec.Width = slot.Width;
                viewSpec.Height = slot.Height;
                // Has to come before the dereference below, because a missing body still reaches
                // this point.
                if (body == nullptr) {
                    throw drawing::TViewError("body " + bodyName + " is missing");
                }
                return drawing::CenteredView(*body, viewSpec, kInset);
            });
        }
    }
}

} // namespace

// Compares bitmaps by content and keeps the first of each kind. Pictures A, B, A, C give 1, 2, 1,
// 3. The pointers must not be null, and the result has one entry for each picture.
std::vector<int> DistinctPositions(const std::vector<const TBitmap*>& pictures) {
    std::vector<int> positions;
    std::vector<const TBitmap*> distinct;
    for (const TBitmap* picture : pictures) {
        std::size_t p = 0;
        while (p < distinct.size() && !(*distinct[p] == *picture)) {
            ++p;
        }
        if (p == distinct.size()) {
            distinct.push_back(picture);
        }
        positions.push_back(static_cast<int>(p) + 1);
    }
    return positions;
}

TPictureSet BuildKubrix1Set(const std::vector<TBody>& bodies, const TIndexRows& tableL,
                            const TIndexRows& tableS) {
    TPictureSet set;
    // A wrong count is recorded and drawing goes on, so one run can also name the bodies
    // concerned. A surplus body is noticed only here, since AddStore looks up just the names its
    // counts call for.
    if (bodies.size() != tableL.size() + tableS.size()) {
        set.Fail({"catalogue", "bodies",
                  std::to_string(bodies.size()) + " bodies, Kubrix1 has " +
                      std::to_string(tableL.size()) + " easy and " + std::to_string(tableS.size()) +
                      " hard ones"});
    }
    for (const TDifficulty& difficulty : kDifficulties) {
        const TIndexRows& table = difficulty.Number == 1 ? tableL : tableS;
        AddStore(set, bodies, difficulty, static_cast<int>(table.size()));
        // The Frontalriss has no column in the table, so it is left out.
        for (const TViewKind view : {TViewKind::vkAufriss, TViewKind::vkGrundriss}) {
            CheckAgainstTable(set, difficulty, view, table);
        }
    }

    const TProgramDescription& description = Kubrix1Description();
    for (const TExerciseWindowDescription& window : description.Windows) {
        for (const TPicturePlace& frame : window.Backgrounds) {
            set.Add({{window.WindowClass, frame.Name},
                     TPictureFormat::Mono,
                     frame.Size.Width,
                     frame.Size.Height,
                     ""},
                    frame.Size.Width == kAxisFrameSize ? drawing::AxisFrame()
                                                       : drawing::PlainFrame());
        }
    }
    drawing::AddArrowGlyphs(set, ArrowGlyphs(description));
    drawing::AddStartPicture(set, description.StartPicture, bodies, kStartBodies, 456, 345,
                             "KUBRIX 1");
    return set;
}

} // namespace kubrix::program1
