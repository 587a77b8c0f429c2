// What goes on a sheet: the command line, the bodies drawn, the tasks and answers cut from the
// programs' windows, and the pages.
#include "drawing/bitmap/Frames.h"
#include "engine/rules/Random.h"
#include "engine/rules/tests/CaseName.h"
#include "worksheet/plan/Grid.h"
#include "worksheet/plan/Sheet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace kubrix;
using namespace kubrix::worksheet;

namespace {

std::vector<std::string> Args(std::initializer_list<const char*> args) {
    return {args.begin(), args.end()};
}

// A sound command line with one option's value replaced or one option dropped.
std::vector<std::string> With(const std::string& name, const char* value) {
    std::vector<std::string> args;
    const std::vector<std::pair<std::string, std::string>> sound{
        {"--programm", "2"},      {"--aufgabe", "normalriss"},
        {"--schwierigkeit", "2"}, {"--anzahl", "8"},
        {"--seed", "17"},         {"--ausgabe", "blatt.pdf"}};
    for (const auto& [option, soundValue] : sound) {
        if (option != name) {
            args.insert(args.end(), {option, soundValue});
        } else if (value != nullptr) {
            args.insert(args.end(), {option, value});
        }
    }
    return args;
}

struct TBadLine {
    std::string Name;
    std::vector<std::string> Args;
    std::string Message;
};

std::vector<TBadLine> BadLines() {
    return {
        {"unknown program", With("--programm", "4"),
         "Unbekanntes Programm \u201E4\u201C: erlaubt sind 1, 2 und 3."},
        {"unknown task", With("--aufgabe", "kreuzriss"),
         "Unbekannte Aufgabe \u201Ekreuzriss\u201C: erlaubt sind frontalriss und normalriss."},
        {"unknown difficulty", With("--schwierigkeit", "3"),
         "Unbekannte Schwierigkeit \u201E3\u201C: erlaubt sind 1 und 2."},
        {"count above the 8 hard bodies of Kubrix 2", With("--anzahl", "9"),
         "Kubrix 2 hat in Schwierigkeit 2 8 Körper: die Anzahl muss zwischen 1 und 8 liegen, "
         "nicht 9."},
        {"count 0", With("--anzahl", "0"),
         "Die Anzahl muss eine ganze Zahl ab 1 sein, nicht \u201E0\u201C."},
        {"count with a sign", With("--anzahl", "+3"),
         "Die Anzahl muss eine ganze Zahl ab 1 sein, nicht \u201E+3\u201C."},
        {"seed beyond 32 bits", With("--seed", "4294967296"),
         "Der Seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht \u201E4294967296\u201C."},
        {"no output", With("--ausgabe", nullptr), "Es fehlt die Option --ausgabe."},
        {"empty output", With("--ausgabe", ""), "Die Ausgabe braucht einen Dateinamen."},
        {"unknown option", Args({"--programm", "1", "--farbe", "rot"}),
         "Unbekannte Option \u201E--farbe\u201C."},
        {"option without value", Args({"--programm"}), "Nach --programm fehlt der Wert."},
        {"value missing before the next option", Args({"--programm", "--aufgabe", "frontalriss"}),
         "Nach --programm fehlt der Wert."},
        {"option twice", Args({"--programm", "1", "--programm", "2"}),
         "Die Option --programm ist zweimal angegeben."},
    };
}

class BadCommandLine : public testing::TestWithParam<TBadLine> {};

TEST_P(BadCommandLine, IsRefusedWithItsReason) {
    const auto parsed = ParseCommandLine(GetParam().Args);
    ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed));
    EXPECT_EQ(std::get<TUsageError>(parsed).Message, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadCommandLine, testing::ValuesIn(BadLines()),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

TEST(CommandLine, ReadsEveryOptionInAnyOrder) {
    const auto parsed = ParseCommandLine(
        Args({"--ausgabe", "a b.pdf", "--seed", "4294967295", "--anzahl", "28", "--schwierigkeit",
              "2", "--aufgabe", "frontalriss", "--programm", "1"}));
    ASSERT_TRUE(std::holds_alternative<TSheetOptions>(parsed));
    const TSheetOptions& options = std::get<TSheetOptions>(parsed);
    EXPECT_EQ(options.Program, 1);
    EXPECT_EQ(options.Task, TTaskKind::Frontalriss);
    EXPECT_EQ(options.Difficulty, 2);
    EXPECT_EQ(options.Count, 28);
    EXPECT_EQ(options.Seed, 4294967295u);
    EXPECT_EQ(options.Output, "a b.pdf");

    const auto unseeded = ParseCommandLine(With("--seed", nullptr));
    ASSERT_TRUE(std::holds_alternative<TSheetOptions>(unseeded));
    EXPECT_FALSE(std::get<TSheetOptions>(unseeded).Seed.has_value());
    for (const auto& help :
         {Args({"--hilfe"}), Args({"--programm", "1", "--hilfe"}), Args({"--farbe", "--help"})}) {
        EXPECT_TRUE(std::holds_alternative<THelpRequest>(ParseCommandLine(help)));
    }
}

struct TLevel {
    int Program;
    int Difficulty;
    int Bodies;
};

// The body counts of the programs' exercises.
constexpr TLevel kLevels[] = {{1, 1, 23}, {1, 2, 28}, {2, 1, 15},
                              {2, 2, 8},  {3, 1, 11}, {3, 2, 12}};

TEST(Bodies, EveryLevelDrawsEachBodyOnceAndTheSeedRepeatsTheDraw) {
    for (const TLevel& level : kLevels) {
        EXPECT_EQ(BodyCount(level.Program, level.Difficulty), level.Bodies);
        TMersenneRandom random(7);
        std::vector<int> drawn = DrawBodies(level.Bodies, level.Bodies, random);
        TMersenneRandom again(7);
        EXPECT_EQ(DrawBodies(level.Bodies, level.Bodies, again), drawn);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn.front(), 1);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(),
                  static_cast<std::size_t>(level.Bodies));
    }
    // Over many seeds every body comes first now and then: the draw is not stuck.
    std::set<int> firsts;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        TMersenneRandom random(seed);
        firsts.insert(DrawBodies(8, 3, random).front());
    }
    EXPECT_EQ(firsts.size(), 8u);
}

// Kubrix1, easy: body 23 shares its Aufriss with bodies 12 and 13 and its Grundriss with 14;
// these are the Frontalrisse that look most like its own.
TEST(Tasks, NearMissesShareTheBodysViews) {
    const TSheetExercise normal = FindExercise(1, TTaskKind::Normalriss, 1);
    for (std::uint32_t seed = 0; seed < 5; ++seed) {
        TMersenneRandom random(seed);
        std::vector<int> near = NearMisses(normal, 23, 3, random);
        std::sort(near.begin(), near.end());
        EXPECT_EQ(near, (std::vector<int>{12, 13, 14}));
    }
}

TEST(Tasks, AFrontalrissTaskOffersTheBodysFrontalrissOnceAmongDifferentOnes) {
    for (const TLevel& level : kLevels) {
        const TSheetExercise exercise =
            FindExercise(level.Program, TTaskKind::Frontalriss, level.Difficulty);
        TMersenneRandom random(level.Program * 10u + static_cast<unsigned>(level.Difficulty));
        const std::vector<TTask> tasks =
            MakeTasks({level.Program, TTaskKind::Frontalriss, level.Difficulty, level.Bodies,
                       std::nullopt, ""},
                      random);
        ASSERT_EQ(tasks.size(), static_cast<std::size_t>(level.Bodies));
        std::set<int> rightPlaces;
        for (const TTask& task : tasks) {
            ASSERT_EQ(task.Choices.size(), static_cast<std::size_t>(kChoiceCount));
            EXPECT_EQ(task.Choices.at(static_cast<std::size_t>(task.RightChoice - 1)),
                      CandidatePanel(exercise, 0, task.Body));
            EXPECT_EQ(task.Given, GivenPanel(exercise, task.Body));
            std::set<TPictureRef> shown;
            for (const TPanel& choice : task.Choices) {
                shown.insert(choice.Pictures.back().Picture);
            }
            EXPECT_EQ(shown.size(), task.Choices.size());
            rightPlaces.insert(task.RightChoice);
        }
        EXPECT_GT(rightPlaces.size(), 1u) << "the right Frontalriss always in one place";
    }
}

// Kubrix1's windows show pictures of the store over frames; the panel keeps their places and the
// labels above and below, moved to start at the Aufriss label's corner (20, 25).
TEST(Panels, GivenViewsOfKubrix1ComeWithTheirFrameAndLabels) {
    const TPanel panel = GivenPanel(FindExercise(1, TTaskKind::Frontalriss, 1), 5);
    EXPECT_EQ(panel.Size, (TSize{310, 360}));
    EXPECT_EQ(panel.Pictures,
              (std::vector<TPlacedPicture>{{{"TfrmKX1Fr", "Rahmen1"}, {10, 35}},
                                           {{"TfrmBilder", "imgArL05"}, {98, 51}},
                                           {{"TfrmBilder", "imgGrL05"}, {98, 196}}}));
    ASSERT_EQ(panel.Labels.size(), 2u);
    EXPECT_EQ(panel.Labels[0].Text, "Aufriss");
    EXPECT_EQ(panel.Labels[0].Rect, (TRect{0, 0, 310, 20}));
    EXPECT_EQ(panel.Labels[1].Text, "Grundriss");
    EXPECT_FALSE(panel.GridOver.has_value());
}

// Kubrix3, hard: body 4 accepts Grundriss 2, Aufriss 3 and Kreuzriss 4; the empty frame is the
// same frame with nothing on it and a grid.
TEST(Panels, TheSolvedFrameShowsTheCandidatesTheTablesAccept) {
    const TSheetExercise exercise = FindExercise(3, TTaskKind::Normalriss, 2);
    const TPanel solved = SolvedSheetPanel(exercise, 4);
    std::vector<std::string> names;
    for (const TPlacedPicture& picture : solved.Pictures) {
        EXPECT_EQ(picture.Picture.WindowClass, "TKX3GS");
        names.push_back(picture.Picture.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Leer", "BR02G", "BR03A", "BR04K"}));
    EXPECT_FALSE(solved.GridOver.has_value());
    const TPanel empty = EmptySheetPanel(exercise);
    ASSERT_EQ(empty.Pictures.size(), 1u);
    EXPECT_EQ(empty.Pictures[0], solved.Pictures[0]);
    EXPECT_EQ(empty.Size, solved.Size);
    EXPECT_EQ(empty.Labels, solved.Labels);
    EXPECT_EQ(empty.GridOver, std::optional<std::size_t>(0));
    EXPECT_EQ(empty.Labels.size(), 3u);
}

bool Overlap(const TPlacedPanel& a, const TPlacedPanel& b) {
    const auto right = [](const TPlacedPanel& p) {
        return p.Left + p.Panel.Size.Width * p.MmPerPixel;
    };
    const auto bottom = [](const TPlacedPanel& p) {
        return p.Top + p.Panel.Size.Height * p.MmPerPixel;
    };
    return a.Left < right(b) && b.Left < right(a) && a.Top < bottom(b) && b.Top < bottom(a);
}

// Every sheet, as long as it gets: panels on the paper inside the margins, none over another,
// every task once on the task pages and once on the answer pages, which start with "Lösungen".
TEST(Sheet, EveryPanelLiesOnItsPageAndEveryTaskHasItsAnswer) {
    for (const TLevel& level : kLevels) {
        for (const TTaskKind task : {TTaskKind::Frontalriss, TTaskKind::Normalriss}) {
            const TSheet sheet = PlanSheet(
                {level.Program, task, level.Difficulty, level.Bodies, 1u, ""}, 1u, "01.02.2025");
            SCOPED_TRACE(sheet.Title + " " + std::to_string(level.Program) + "/" +
                         std::to_string(level.Difficulty));
            ASSERT_LT(sheet.FirstAnswerPage, sheet.Pages.size());
            EXPECT_EQ(sheet.Pages[sheet.FirstAnswerPage].Texts.front().Text, "Lösungen");
            std::vector<int> numbers(2, 0);
            for (std::size_t p = 0; p < sheet.Pages.size(); ++p) {
                const TPage& page = sheet.Pages[p];
                EXPECT_FALSE(page.Panels.empty() && page.Texts.size() <= 2) << "empty page " << p;
                for (std::size_t i = 0; i < page.Panels.size(); ++i) {
                    const TPlacedPanel& panel = page.Panels[i];
                    EXPECT_GE(panel.Left, 15.0);
                    EXPECT_GE(panel.Top, 12.0);
                    EXPECT_LE(panel.Left + panel.Panel.Size.Width * panel.MmPerPixel, 195.0);
                    EXPECT_LE(panel.Top + panel.Panel.Size.Height * panel.MmPerPixel, 280.0);
                    for (std::size_t j = 0; j < i; ++j) {
                        EXPECT_FALSE(Overlap(panel, page.Panels[j])) << "page " << p;
                    }
                }
                for (const TSheetText& text : page.Texts) {
                    if (text.Style == TTextStyle::Number && text.Text.back() == '.') {
                        ++numbers[p < sheet.FirstAnswerPage ? 0 : 1];
                    }
                }
            }
            EXPECT_EQ(numbers, (std::vector<int>{level.Bodies, level.Bodies}));
        }
    }
}

TEST(Sheet, TheHeaderAsksForNameAndClassAndTheFooterCarriesTheSeed) {
    const TSheet sheet =
        PlanSheet({3, TTaskKind::Normalriss, 1, 2, std::nullopt, ""}, 99u, "01.02.2025");
    std::vector<std::string> first;
    for (const TSheetText& text : sheet.Pages.front().Texts) {
        first.push_back(text.Text);
    }
    for (const char* wanted :
         {"Arbeitsblatt: Grund- und Aufriss zeichnen", "Name", "Klasse",
          "Kubrix 3  \u00B7  Schwierigkeit 1  \u00B7  01.02.2025",
          "Zeichne zu jedem Frontalriss den Aufriss und den Grundriss in den Rahmen daneben.",
          "Kubrix-Arbeitsblatt  \u00B7  Seed 99", "Seite 1 von 2"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), wanted), first.end()) << wanted;
    }
    EXPECT_EQ(sheet.Pages.front().WritingLines.size(), 2u);
}

struct TFlowCase {
    std::string Name;
    std::vector<TFlowBox> Boxes;
    std::vector<TFlowPlace> Places;
};

// Area: x 0..100, the first page from 50, the others from 10, down to 200; gap 5.
std::vector<TFlowCase> FlowCases() {
    return {
        {"boxes side by side while they fit",
         {{40, 30}, {40, 20}, {40, 10}},
         {{0, 0, 50}, {0, 45, 50}, {0, 0, 85}}},
        {"a row that reaches below moves to the next page, all of it",
         {{90, 100}, {40, 20}, {40, 60}},
         {{0, 0, 50}, {1, 0, 10}, {1, 45, 10}}},
        {"a box taller than a page gets a page of its own",
         {{90, 300}, {90, 300}},
         {{1, 0, 10}, {2, 0, 10}}},
    };
}

class Flows : public testing::TestWithParam<TFlowCase> {};

TEST_P(Flows, PlaceTheBoxes) {
    const std::vector<TFlowPlace> places = Flow(GetParam().Boxes, {0, 100, 50, 10, 200, 5});
    ASSERT_EQ(places.size(), GetParam().Places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].Page, GetParam().Places[i].Page) << i;
        EXPECT_DOUBLE_EQ(places[i].Left, GetParam().Places[i].Left) << i;
        EXPECT_DOUBLE_EQ(places[i].Top, GetParam().Places[i].Top) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Flows, testing::ValuesIn(FlowCases()),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

// The cross frame's axes lie on row 174 and column 145: the grid runs through their centres and
// stays clear of the border; the axis frame has no vertical axis, so its grid is centred across.
TEST(Grid, RunsThroughTheFramesAxes) {
    const std::vector<TGridLine> cross =
        GridLines(drawing::Frame(drawing::TFrameKind::Cross).Drawing(), {290, 290}, 20.0);
    std::vector<double> xs;
    std::vector<double> ys;
    for (const TGridLine& line : cross) {
        (line.X1 == line.X2 ? xs : ys).push_back(line.X1 == line.X2 ? line.X1 : line.Y1);
        EXPECT_GE(std::min(line.X1, line.Y1), 1.0);
        EXPECT_LE(std::max(line.X2, line.Y2), 289.0);
    }
    // 5.5 and 285.5 would lie closer to the border than a quarter of a square.
    EXPECT_EQ(xs.front(), 25.5);
    EXPECT_EQ(xs.back(), 265.5);
    EXPECT_NE(std::find(xs.begin(), xs.end(), 145.5), xs.end());
    EXPECT_EQ(xs.size(), 13u);
    EXPECT_NE(std::find(ys.begin(), ys.end(), 174.5), ys.end());
    EXPECT_EQ(ys.front(), 14.5);
    EXPECT_EQ(ys.back(), 274.5);

    const std::vector<TGridLine> axis =
        GridLines(drawing::Frame(drawing::TFrameKind::Axis).Drawing(), {290, 290}, 20.0);
    EXPECT_NE(std::find(axis.begin(), axis.end(), TGridLine{145.0, 1.0, 145.0, 289.0}), axis.end());
    EXPECT_NE(std::find(axis.begin(), axis.end(), TGridLine{1.0, 143.5, 289.0, 143.5}), axis.end());
}

} // namespace
