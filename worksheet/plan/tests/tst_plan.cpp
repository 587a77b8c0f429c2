// What goes on a sheet: the command line and the sheet code, the bodies drawn for each group,
// and the pages of the sheet and its key.
#include "engine/rules/Random.h"
#include "engine/rules/tests/CaseName.h"
#include "programs/Programs.h"
#include "worksheet/plan/Sheet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kubrix;
using namespace kubrix::worksheet;

namespace {

// Copies the literals into owning strings, so a test can spell a command line in braces and a
// c_str() passed in has to live only until this call returns. A null pointer must not be among
// them, since a std::string can't be built from one.
std::vector<std::string> Args(std::initializer_list<const char*> args) {
    return {args.begin(), args.end()};
}

// A sound command line with one option's value replaced or one option dropped.
std::vector<std::string> With(const std::string& name, const char* value) {
    std::vector<std::string> args;
    // Option and value are kept as pairs so that dropping an option takes its value along. The
    // count of 8 is the most that Kubrix 2 has in difficulty 2, which is why the row with 9 in
    // BadLines is one too many.
    const std::vector<std::pair<std::string, std::string>> sound{
        {"--programm", "2"},      {"--aufgabe", "normalriss"},
        {"--schwierigkeit", "2"}, {"--anzahl", "8"},
        {"--seed", "17"},         {"--ausgabe", "blatt.pdf"}};
    for (const auto& [option, soundValue] : sound) {
        // A name that is none of these six matches nothing and gives back the sound line
        // unchanged; extra options are added with Plus instead.
        if (option != name) {
            args.insert(args.end(), {option, soundValue});
        } else if (value != nullptr) {
            // Null drops the option, while an empty string keeps it with an empty value. The two
            // lead to different messages: With("--ausgabe", nullptr) is a missing option,
            // With("--ausgabe", "") a missing file name.
            args.insert(args.end(), {option, value});
        }
    }
    return args;
}

// Takes the line by value, so the caller's vector stays as it was, and appends behind the options
// already there.
std::vector<std::string> Plus(std::vector<std::string> args,
                              std::initializer_list<const char*> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// One refused command line. Name becomes the name of the test case, and Message is compared as a
// whole, so a changed word or punctuation mark in the parser's text needs the same change here.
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
         "Unbekannte Aufgabe \u201Ekreuzriss\u201C: erlaubt sind frontalriss, normalriss und "
         "frontalriss-zeichnen."},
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
        {"five groups", Plus(With("--seed", nullptr), {"--gruppen", "5"}),
         "Die Zahl der Gruppen muss 1, 2, 3 oder 4 sein, nicht \u201E5\u201C."},
        {"unknown size", Plus(With("--seed", nullptr), {"--groesse", "riesig"}),
         "Unbekannte Größe \u201Eriesig\u201C: erlaubt sind klein, mittel und gross."},
        {"unknown key place", Plus(With("--seed", nullptr), {"--loesungen", "hinten"}),
         "Unbekannte Wahl \u201Ehinten\u201C für --loesungen: erlaubt sind getrennt, angehaengt "
         "und keine."},
        {"sheet code beside a program",
         Args({"--blatt", "0000-0000-000", "--programm", "1", "--ausgabe", "a.pdf"}),
         "Der Blatt-Code legt das Blatt schon fest: --programm passt nicht dazu."},
        {"sheet code mistyped", Args({"--blatt", "ZZZZ-ZZZZ-ZZZ", "--ausgabe", "a.pdf"}),
         "Der Blatt-Code \u201EZZZZ-ZZZZ-ZZZ\u201C ist ungültig, vielleicht vertippt."},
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

// Runs the body below once for each row of BadLines, so each bad line passes or fails under its
// own name.
class BadCommandLine : public testing::TestWithParam<TBadLine> {};

TEST_P(BadCommandLine, IsRefusedWithItsReason) {
    const auto parsed = ParseCommandLine(GetParam().Args);
    // The check has to stop the test here: std::get on a variant that holds another alternative
    // throws, which would hide what went wrong.
    ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed));
    EXPECT_EQ(std::get<TUsageError>(parsed).Message, GetParam().Message);
}

// GoogleTest wants case names that are unique and free of spaces and punctuation, so the readable
// row name goes through CaseName first.
INSTANTIATE_TEST_SUITE_P(Rows, BadCommandLine, testing::ValuesIn(BadLines()),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

// Each value given differs from the default checked further down, so an option that was read but
// not stored would show. The seed is the largest that fits in 32 bits, the file name holds a
// space, and --ohne-punkte stands directly before another option because it takes no value.
TEST(CommandLine, ReadsEveryOptionInAnyOrder) {
    const auto parsed = ParseCommandLine(
        Args({"--ausgabe", "a b.pdf", "--loesungen", "angehaengt", "--seed", "4294967295",
              "--ohne-punkte", "--anzahl", "28", "--gruppen", "3", "--schwierigkeit", "2",
              "--groesse", "groß", "--aufgabe", "frontalriss-zeichnen", "--programm", "1"}));
    ASSERT_TRUE(std::holds_alternative<TSheetOptions>(parsed));
    const TSheetOptions& options = std::get<TSheetOptions>(parsed);
    EXPECT_EQ(options.Program, 1);
    EXPECT_EQ(options.Task, TTaskKind::FrontalrissZeichnen);
    EXPECT_EQ(options.Difficulty, 2);
    EXPECT_EQ(options.Count, 28);
    // Seed is an optional; compared with a plain number, an empty one is unequal, so this also
    // proves that a seed was stored.
    EXPECT_EQ(options.Seed, 4294967295u);
    EXPECT_EQ(options.Groups, 3);
    EXPECT_EQ(options.Size, TSheetSize::Gross);
    EXPECT_FALSE(options.Points);
    EXPECT_EQ(options.Key, TKeyPlace::Attached);
    EXPECT_EQ(options.Output, "a b.pdf");

    const auto plain = ParseCommandLine(With("--seed", nullptr));
    ASSERT_TRUE(std::holds_alternative<TSheetOptions>(plain));
    const TSheetOptions& defaults = std::get<TSheetOptions>(plain);
    // A seed that was not given stays empty instead of becoming 0, because 0 is itself a seed that
    // may be asked for.
    EXPECT_FALSE(defaults.Seed.has_value());
    EXPECT_EQ(defaults.Groups, 1);
    EXPECT_EQ(defaults.Size, TSheetSize::Mittel);
    EXPECT_TRUE(defaults.Points);
    EXPECT_EQ(defaults.Key, TKeyPlace::Separate);
    // A request for help wins over everything else on the line: over the missing required options
    // in the first two lines and over the unknown option --farbe in the third.
    for (const auto& help :
         {Args({"--hilfe"}), Args({"--programm", "1", "--hilfe"}), Args({"--farbe", "--help"})}) {
        EXPECT_TRUE(std::holds_alternative<THelpRequest>(ParseCommandLine(help)));
    }
}

// Compares the options a sheet code holds. Key and Output are left out on purpose: they come from
// the command line beside the code, so they may differ for the same sheet. Seeds are compared as
// optionals, so a missing seed equals only another missing one.
bool SameContent(const TSheetOptions& a, const TSheetOptions& b) {
    return a.Program == b.Program && a.Task == b.Task && a.Difficulty == b.Difficulty &&
           a.Count == b.Count && a.Seed == b.Seed && a.Groups == b.Groups && a.Size == b.Size &&
           a.Points == b.Points;
}

// The code gives back every option it holds, at the ends of their ranges too, read as a teacher
// may type it; --blatt makes the sheet of the code.
TEST(SheetCode, GivesBackTheOptionsItHolds) {
    // The first row takes the low end of the ranges (count 1, seed 0, one group, smallest size),
    // the second the high end with four groups and the largest 32-bit seed, the third values in
    // between. The fields are filled by position, so a new field in TSheetOptions shifts what
    // these rows mean.
    std::vector<TSheetOptions> sheets{
        {1, TTaskKind::Frontalriss, 1, 1, 0u, 1, TSheetSize::Klein, true, TKeyPlace::Separate, ""},
        {1, TTaskKind::FrontalrissZeichnen, 2, 28, 4294967295u, 4, TSheetSize::Gross, false,
         TKeyPlace::Separate, ""},
        {3, TTaskKind::Normalriss, 2, 12, 123456789u, 2, TSheetSize::Mittel, true,
         TKeyPlace::Separate, ""},
    };
    // The code has room for every program of the registry and all the bodies of each level.
    for (const auto [program, difficulty] : ProgramLevels()) {
        // The largest count of the level together with the largest seed and four groups, so a
        // program or body added to the registry that no longer fits the code fails here.
        sheets.push_back({program, TTaskKind::FrontalrissZeichnen, difficulty,
                          BodyCount(program, difficulty), 4294967295u, 4, TSheetSize::Gross, true,
                          TKeyPlace::Separate, ""});
    }
    for (const TSheetOptions& options : sheets) {
        // The seed is dereferenced without a check, so each row of the list must set one.
        const std::string code = SheetCode(options, *options.Seed);
        // 13 characters are eleven symbols and two hyphens, in the shape 0000-0000-000.
        ASSERT_EQ(code.size(), 13u) << code;
        std::string typed;
        for (const char c : code) {
            if (c != '-') {
                // Builds the code as carelessly as it may be typed: no hyphens, small letters, o
                // for 0 and l for 1. A code starting 10A7- would become loa7, and the reader has
                // to take both for the same sheet.
                typed += static_cast<char>(c == '0' ? 'o' : c == '1' ? 'l' : std::tolower(c));
            }
        }
        for (const std::string& form : {code, typed}) {
            const std::optional<TSheetOptions> read = ReadSheetCode(form);
            ASSERT_TRUE(read.has_value()) << form;
            EXPECT_TRUE(SameContent(*read, options)) << form;
        }
        // --loesungen and --ausgabe are accepted beside --blatt because the code doesn't fix them,
        // unlike --programm, which BadLines shows being refused there.
        const auto parsed = ParseCommandLine(
            Args({"--blatt", code.c_str(), "--loesungen", "keine", "--ausgabe", "x.pdf"}));
        ASSERT_TRUE(std::holds_alternative<TSheetOptions>(parsed));
        EXPECT_TRUE(SameContent(std::get<TSheetOptions>(parsed), options));
        // The code was made from options with a separate key, so None can only have come from the
        // command line.
        EXPECT_EQ(std::get<TSheetOptions>(parsed).Key, TKeyPlace::None);
    }
}

// Every single mistyped symbol is caught, and so is a code for bodies the level does not have.
TEST(SheetCode, RefusesMistypedCodes) {
    const std::string code = SheetCode(
        {2, TTaskKind::Normalriss, 1, 6, 14u, 2, TSheetSize::Mittel, true, TKeyPlace::Separate, ""},
        14u);
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Hyphens carry nothing, as the typed form in the test above reads without them, so only
        // the symbols are exchanged.
        if (code[i] == '-') {
            continue;
        }
        // The 32 symbols of a code: the digits and the capitals without I, L, O and U. Leaving out
        // letters that look like digits is what allows o and l to be read as 0 and 1.
        for (const char other : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
            std::string typo = code;
            typo[i] = other;
            // One of the 32 is the symbol already standing there; that gives the unchanged code,
            // which is valid and must not be expected to fail.
            if (typo != code) {
                EXPECT_FALSE(ReadSheetCode(typo).has_value()) << typo;
            }
        }
    }
    // A code one symbol short and a code one symbol long are refused as well, so the length counts
    // and a surplus symbol isn't just ignored.
    EXPECT_FALSE(ReadSheetCode(code.substr(1)).has_value());
    EXPECT_FALSE(ReadSheetCode(code + "0").has_value());
    // 20 bodies of Kubrix2's hard level, which has 8.
    EXPECT_FALSE(ReadSheetCode(SheetCode({2, TTaskKind::Normalriss, 2, 20, 1u, 1,
                                          TSheetSize::Mittel, true, TKeyPlace::Separate, ""},
                                         1u))
                     .has_value());
}

// One difficulty of one program, with the number of bodies BodyCount gives for it. Tests that run
// over all levels use Bodies as the longest sheet the level allows.
struct TLevel {
    int Program;
    int Difficulty;
    int Bodies;
};

// Every level of every program with the body count of its exercises.
const std::vector<TLevel> kLevels = [] {
    // Filled by a lambda that is called on the spot, so the list can be const and is built once
    // for all tests that loop over it.
    std::vector<TLevel> levels;
    for (const auto [program, difficulty] : ProgramLevels()) {
        levels.push_back({program, difficulty, BodyCount(program, difficulty)});
    }
    return levels;
}();

TEST(Bodies, EveryLevelDrawsEachBodyOnceAndTheSeedRepeatsTheDraw) {
    // Two difficulties for each program; a program registered with one or three would fail here
    // before the loop.
    EXPECT_EQ(kLevels.size(), 2 * Programs().size());
    for (const TLevel& level : kLevels) {
        EXPECT_EQ(LevelBodies(level.Program, level.Difficulty).Bodies.size(),
                  static_cast<std::size_t>(level.Bodies));
        // Asks for as many bodies as the level has, so the draw has none to spare and a repeated
        // body would leave the set below too small.
        TMersenneRandom random(7);
        std::vector<int> drawn = DrawBodies(level.Bodies, level.Bodies, random);
        // A fresh generator with the same seed is needed, because the first one has moved on with
        // the first draw. The comparison comes before the sort, since the order of the draw has to
        // repeat too.
        TMersenneRandom again(7);
        EXPECT_EQ(DrawBodies(level.Bodies, level.Bodies, again), drawn);
        std::sort(drawn.begin(), drawn.end());
        // Bodies are numbered from 1, not from 0.
        EXPECT_EQ(drawn.front(), 1);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(),
                  static_cast<std::size_t>(level.Bodies));
    }
    // Over many seeds every body comes first now and then: the draw is not stuck.
    std::set<int> firsts;
    // Draws 3 of 8 bodies and keeps the first. With 200 seeds each body would lead about 25 times
    // on average, so one that is missing from the set points to a biased draw. The seeds are
    // fixed, so the result is the same on each run.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        TMersenneRandom random(seed);
        firsts.insert(DrawBodies(8, 3, random).front());
    }
    EXPECT_EQ(firsts.size(), 8u);
}

// MostUses is the number of places to fill divided by the number of bodies, rounded up. For "too
// few" that is 6 * 3 = 18 places for 8 bodies, 2.25 each, so some body must serve three times; for
// "exactly enough" it is 4 * 2 = 8 places for 8 bodies, so 1.
struct TGroupCase {
    std::string Name;
    int Bodies;
    int Count;
    int Groups;
    int MostUses; // how often a body may serve
};

class Groups : public testing::TestWithParam<TGroupCase> {};

// Each group gets its count of different bodies; no body serves two groups while there are
// enough, and otherwise none serves more often than it must.
TEST_P(Groups, ShareBodiesOnlyWhenTheyMust) {
    const TGroupCase& c = GetParam();
    TMersenneRandom random(3);
    const std::vector<std::vector<int>> groups = GroupBodies(c.Bodies, c.Count, c.Groups, random);
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(c.Groups));
    std::map<int, int> uses;
    for (const std::vector<int>& group : groups) {
        // A set keeps each body once, so a group that repeats a body falls short of Count.
        EXPECT_EQ(std::set<int>(group.begin(), group.end()).size(),
                  static_cast<std::size_t>(c.Count));
        for (const int body : group) {
            EXPECT_GE(body, 1);
            EXPECT_LE(body, c.Bodies);
            // A body seen for the first time starts at 0 in the map, so bodies that are never
            // drawn have no entry and aren't checked below.
            ++uses[body];
        }
    }
    for (const auto& [body, count] : uses) {
        EXPECT_LE(count, c.MostUses) << body;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Groups,
                         testing::Values(TGroupCase{"enough for all", 23, 5, 4, 1},
                                         TGroupCase{"exactly enough", 8, 4, 2, 1},
                                         TGroupCase{"too few", 8, 6, 3, 3},
                                         TGroupCase{"all bodies twice", 8, 8, 2, 2}),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

// Panel sizes count cube edges while Left and Top are millimetres, so sizes are multiplied by
// EdgeMm first. The comparisons are strict, so panels that only touch don't overlap: one at Left
// 15 that is 4 edges of 5 mm wide ends at 35, and a neighbour starting at 35 is fine.
bool Overlap(const TPlacedPanel& a, const TPlacedPanel& b) {
    const auto right = [](const TPlacedPanel& p) { return p.Left + p.Panel.Width * p.EdgeMm; };
    const auto bottom = [](const TPlacedPanel& p) { return p.Top + p.Panel.Height * p.EdgeMm; };
    return a.Left < right(b) && b.Left < right(a) && a.Top < bottom(b) && b.Top < bottom(a);
}

// Keeps the words and drops place and style, so the header test can look for a whole text without
// knowing where it stands.
std::vector<std::string> Texts(const TPage& page) {
    std::vector<std::string> texts;
    for (const TSheetText& text : page.Texts) {
        texts.push_back(text.Text);
    }
    return texts;
}

// Every body of the level on one sheet (a group's), seed 1.
TSheetOptions AllBodies(const TLevel& level, TTaskKind task, int groups, TSheetSize size) {
    return {level.Program,       task, level.Difficulty, level.Bodies, 1u, groups, size, true,
            TKeyPlace::Separate, ""};
}

// Tests loop over this list, so a new kind of task is checked only once it is added here.
constexpr TTaskKind kTasks[] = {TTaskKind::Frontalriss, TTaskKind::Normalriss,
                                TTaskKind::FrontalrissZeichnen};

// Copies of the task every task of these options is as large as, numbered 1 .. count.
std::vector<TTask> ShapeTasks(const TSheetOptions& options, int count) {
    // All tasks have the same size, so these sheets test the layout without depending on which
    // bodies a seed happens to draw.
    std::vector<TTask> tasks(static_cast<std::size_t>(count), ShapeTask(options));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].Number = static_cast<int>(i) + 1;
    }
    return tasks;
}

// Counts the texts in number style that end in a full stop, such as "3.", and so the tasks on a
// page or the answers on a key page. The style is tested first; back() then needs a text that
// isn't empty, so a number text must never be blank.
int TaskNumbers(const TPage& page) {
    return static_cast<int>(
        std::count_if(page.Texts.begin(), page.Texts.end(), [](const TSheetText& t) {
            return t.Style == TTextStyle::Number && t.Text.back() == '.';
        }));
}

// Sheets of every level and task, as long as they get, in two groups: panels on the paper inside
// the margins, none over another, every task once on its group's pages and once on its key; a
// drawing task's answer where the pupil draws it, on the same grid.
TEST(Sheet, EveryPanelLiesOnItsPageAndEveryTaskHasItsAnswerInPlace) {
    for (const TLevel& level : kLevels) {
        for (const TTaskKind task : kTasks) {
            const TSheetOptions options = AllBodies(level, task, 2, TSheetSize::Mittel);
            // LaySheet gets finished tasks, one list for each group, so both groups can hold all
            // bodies of the level and the pages become as many as they can.
            const TSheet sheet =
                LaySheet(options, 1u, "01.02.2025",
                         {ShapeTasks(options, level.Bodies), ShapeTasks(options, level.Bodies)});
            SCOPED_TRACE(sheet.Title + " " + std::to_string(level.Program) + "/" +
                         std::to_string(level.Difficulty));
            ASSERT_EQ(sheet.Groups.size(), 2u);
            // Index 1 is the medium size, the one asked for in the options above.
            EXPECT_EQ(sheet.EdgeMm, EdgesMm(options)[1]);
            for (const TGroupSheet& group : sheet.Groups) {
                // Counts over the group's work pages and its key pages together, so it is set to 0
                // once per group and not once per kind of page.
                int numbers = 0;
                for (const std::vector<TPage>* pages : {&group.Pages, &group.KeyPages}) {
                    for (std::size_t p = 0; p < pages->size(); ++p) {
                        const TPage& page = (*pages)[p];
                        for (std::size_t i = 0; i < page.Panels.size(); ++i) {
                            const TPlacedPanel& panel = page.Panels[i];
                            EXPECT_EQ(panel.EdgeMm, sheet.EdgeMm);
                            // The panels have to stay between 15 and 195 mm across and between 12
                            // and 280 mm down. Right and lower ends are worked out in millimetres
                            // from the size in cube edges.
                            EXPECT_GE(panel.Left, 15.0);
                            EXPECT_GE(panel.Top, 12.0);
                            EXPECT_LE(panel.Left + panel.Panel.Width * panel.EdgeMm, 195.0);
                            EXPECT_LE(panel.Top + panel.Panel.Height * panel.EdgeMm, 280.0);
                            // Compares only with the panels before this one, so each pair is
                            // tested once and no panel with itself.
                            for (std::size_t j = 0; j < i; ++j) {
                                EXPECT_FALSE(Overlap(panel, page.Panels[j])) << "page " << p;
                            }
                        }
                        numbers += TaskNumbers(page);
                    }
                }
                // Each task number is expected twice, once with the task and once with its answer:
                // 8 bodies give 16.
                EXPECT_EQ(numbers, 2 * level.Bodies);
                // The key of a Frontalriss task names the right choice in words, as "Nummer 2", so
                // it has no panels to lay over those of the task.
                if (task == TTaskKind::Frontalriss) {
                    continue;
                }
                // Page counts, and below them panel counts, must agree before the loops use one
                // index for both lists; otherwise the test would read past the end of the shorter
                // one.
                ASSERT_EQ(group.KeyPages.size(), group.Pages.size());
                for (std::size_t p = 0; p < group.Pages.size(); ++p) {
                    const std::vector<TPlacedPanel>& work = group.Pages[p].Panels;
                    const std::vector<TPlacedPanel>& key = group.KeyPages[p].Panels;
                    ASSERT_EQ(work.size(), key.size());
                    for (std::size_t i = 0; i < work.size(); ++i) {
                        EXPECT_EQ(work[i].Left, key[i].Left);
                        EXPECT_EQ(work[i].Top, key[i].Top);
                        EXPECT_EQ(work[i].Panel.Width, key[i].Panel.Width);
                        EXPECT_EQ(work[i].Panel.Height, key[i].Panel.Height);
                    }
                }
            }
        }
    }
}

// Two groups of one sheet: other bodies, each key with its own group's answers.
TEST(Sheet, EachGroupHasItsBodiesAndItsKey) {
    const TSheetOptions options{2,    TTaskKind::Frontalriss, 1, 4, 8u, 2, TSheetSize::Mittel,
                                true, TKeyPlace::Separate,    ""};
    // PlanSheet draws the bodies itself, while LaySheet takes tasks that are already made. The
    // drawing is what this test is about.
    const TSheet sheet = PlanSheet(options, 8u, "");
    ASSERT_EQ(sheet.Groups.size(), 2u);
    std::set<int> bodies;
    for (const TGroupSheet& group : sheet.Groups) {
        EXPECT_EQ(group.Tasks.size(), 4u);
        std::string key;
        for (const TSheetText& text : group.KeyPages.front().Texts) {
            // The bar after each text turns neighbours into one searchable string. "3.|Nummer 2|"
            // is found only if the answer follows its number directly, and the closing bar keeps
            // "Nummer 1" from matching "Nummer 12".
            key += text.Text + "|";
        }
        for (const TTask& task : group.Tasks) {
            bodies.insert(task.Body);
            EXPECT_NE(key.find(std::to_string(task.Number) + ".|Nummer " +
                               std::to_string(task.RightChoice) + "|"),
                      std::string::npos)
                << group.Group << " " << task.Number;
        }
    }
    // Two groups of four tasks give eight different bodies only if no body is shared within a
    // group or between the two.
    EXPECT_EQ(bodies.size(), 8u);
}

// The header asks for name, class and points and says the scale; the key names the sheet; each
// part counts its own pages.
TEST(Sheet, HeadersNameTheSheetAndCountTheirOwnPages) {
    const TSheetOptions options{3,    TTaskKind::Normalriss, 1, 4, 99u, 2, TSheetSize::Mittel,
                                true, TKeyPlace::Separate,   ""};
    const TSheet sheet = PlanSheet(options, 99u, "01.02.2025");
    const std::string edge = std::to_string(sheet.EdgeMm);
    // The second group, so the letter B and the page count have to come from the group itself and
    // can't be right merely because it is the first.
    const TGroupSheet& b = sheet.Groups.at(1);
    const std::vector<std::string> first = Texts(b.Pages.front());
    const std::vector<std::string> key = Texts(b.KeyPages.front());
    // The same line is expected on the work page and on the key, so it is built once, with the
    // cube edge the layout chose.
    const std::string line =
        "Kubrix 3  \u00B7  Schwierigkeit 1  \u00B7  Gruppe B  \u00B7  Würfelkante " + edge +
        " mm  \u00B7  01.02.2025";
    // Each entry is made a std::string because a braced list in a for loop needs one common type.
    // The texts are compared whole, spaces around the dots included. Four tasks come to "/ 8", two
    // points for each.
    for (const std::string& wanted :
         {std::string("Arbeitsblatt: Grund- und Aufriss zeichnen"), std::string("Name"),
          std::string("Klasse"), std::string("Punkte"), std::string("/ 8"), line,
          std::string("Zeichne zu jedem Frontalriss den Aufriss und den Grundriss in den Rahmen "
                      "daneben, eine Würfelkante je Kästchen. Zeichne unsichtbare Kanten "
                      "strichliert."),
          "Kubrix-Arbeitsblatt  \u00B7  Blatt-Code " + sheet.Code,
          "Gruppe B  \u00B7  Seite 1 von " + std::to_string(b.Pages.size())}) {
        EXPECT_NE(std::find(first.begin(), first.end(), wanted), first.end()) << wanted;
    }
    for (const std::string& wanted :
         {std::string("Lösungen: Grund- und Aufriss zeichnen"), line,
          "Blatt-Code " + sheet.Code + ": kubrix-arbeitsblatt --blatt " + sheet.Code +
              " macht das Blatt noch einmal.",
          "Lösungen  \u00B7  Gruppe B  \u00B7  Seite 1 von " + std::to_string(b.KeyPages.size())}) {
        EXPECT_NE(std::find(key.begin(), key.end(), wanted), key.end()) << wanted;
    }
    EXPECT_EQ(b.Pages.front().WritingLines.size(), 3u);

    TSheetOptions unscored = options;
    unscored.Points = false;
    unscored.Groups = 1;
    const TSheet plain = PlanSheet(unscored, 99u, "01.02.2025");
    const std::vector<std::string> texts = Texts(plain.Groups.front().Pages.front());
    // Looks for a capital P anywhere on the page, not just for the word Punkte, so the check holds
    // only while the other texts, the printed sheet code among them, have no P.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("P") != std::string::npos; }),
              0);
    // With one group the page count stands alone; the "Gruppe B" seen above in front of it is
    // gone.
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Seite 1 von " + std::to_string(plain.Groups[0].Pages.size())),
              texts.end());
}

// The sizes a teacher chooses from: never smaller for a larger size, never below 5 mm for a
// drawing task (once 3 mm squares were offered to draw in), and at each size a full page holds as
// many tasks as it promises (unless the task's smallest cube edge is reached).
TEST(Sheet, EachSizeFitsItsTasksOnAPage) {
    constexpr std::pair<TSheetSize, int> kPromises[] = {
        {TSheetSize::Klein, 4}, {TSheetSize::Mittel, 3}, {TSheetSize::Gross, 2}};
    for (const TLevel& level : kLevels) {
        for (const TTaskKind task : kTasks) {
            TSheetOptions options = AllBodies(level, task, 1, TSheetSize::Klein);
            // One edge length for each size, in the order small, medium, large. The same order is
            // used below to turn a TSheetSize into an index, so its values have to run from 0 to 2
            // in that order.
            const std::array<int, 3> edges = EdgesMm(options);
            SCOPED_TRACE(TaskName(task) + " " + std::to_string(level.Program) + "/" +
                         std::to_string(level.Difficulty));
            const int smallest = task == TTaskKind::Frontalriss ? 3 : 5;
            EXPECT_EQ(SmallestEdgeMm(task), smallest);
            EXPECT_LE(edges[0], edges[1]);
            EXPECT_LE(edges[1], edges[2]);
            EXPECT_GE(edges[0], smallest);
            EXPECT_LE(edges[2], 8);
            for (const auto& [size, promised] : kPromises) {
                options.Size = size;
                const TSheet sheet = LaySheet(options, 1u, "", {ShapeTasks(options, level.Bodies)});
                const std::vector<TPage>& pages = sheet.Groups.front().Pages;
                EXPECT_EQ(sheet.EdgeMm, edges[static_cast<std::size_t>(size)]);
                // Looks at the second page, and only when a third follows: the first loses room to
                // the header and the last may simply run out of tasks. At the smallest edge the
                // cubes can't shrink further, so the promise no longer binds.
                if (sheet.EdgeMm > smallest && pages.size() > 2) {
                    EXPECT_GE(TaskNumbers(pages[1]), promised) << SizeName(size);
                }
            }
        }
    }
}

// Boxes are given as width and height, Places as page, left and top, with pages counted from 0.
// The places stand in the order of the boxes.
struct TFlowCase {
    std::string Name;
    std::vector<TFlowBox> Boxes;
    std::vector<TFlowPlace> Places;
};

// Area: x 0..100, the first page from 50, the others from 10, down to 200; gap 5.
std::vector<TFlowCase> FlowCases() {
    // In the first case the second box starts at 40 + 5 = 45; the third would end at 130, beyond
    // 100, so it opens a row at 50 + 30 + 5 = 85. In the second the new row starts at 155, and its
    // 60 high box would end at 215, beyond 200, so the lower box beside it moves along to page 1.
    // In the third a height of 300 fits nowhere, so page 0 stays empty and each box starts at the
    // top of its own page.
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
    // The counts have to agree first, because the loop uses its index on both lists.
    ASSERT_EQ(places.size(), GetParam().Places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].Page, GetParam().Places[i].Page) << i;
        EXPECT_DOUBLE_EQ(places[i].Left, GetParam().Places[i].Left) << i;
        EXPECT_DOUBLE_EQ(places[i].Top, GetParam().Places[i].Top) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Flows, testing::ValuesIn(FlowCases()),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

// Order lists indices into Boxes, counted from 0, in the order in which they are to be placed.
struct TOrderCase {
    std::string Name;
    std::vector<TFlowBox> Boxes;
    std::vector<std::size_t> Order;
};

// Area as for Flows: x 0..100, the first page from 50, the others from 10, down to 200; gap 5.
std::vector<TOrderCase> OrderCases() {
    // In the second case box 0 ends at 150 and the next row starts at 155, which leaves 45: too
    // little for a height of 100, enough for 40, so box 2 comes before box 1. In the third, 35 are
    // left beside the 60 wide box, so the 30 wide one moves up. In the last, both low boxes would
    // fit into the 45, and the earlier one with 20 is taken although 40 would fill more; after it,
    // 40 no longer fits.
    return {
        {"boxes of one size keep their order",
         {{90, 80}, {90, 80}, {90, 80}, {90, 80}},
         {0, 1, 2, 3}},
        {"a lower box fills the page the next one does not fit",
         {{90, 100}, {90, 100}, {90, 40}, {90, 100}},
         {0, 2, 1, 3}},
        {"a narrower box fills the row", {{60, 100}, {60, 100}, {30, 100}}, {0, 2, 1}},
        {"the first that fits, not the best",
         {{90, 100}, {90, 100}, {90, 20}, {90, 40}},
         {0, 2, 1, 3}},
    };
}

class FillingOrders : public testing::TestWithParam<TOrderCase> {};

TEST_P(FillingOrders, FillEachPageBeforeTheNext) {
    EXPECT_EQ(FillingOrder(GetParam().Boxes, {0, 100, 50, 10, 200, 5}), GetParam().Order);
}

INSTANTIATE_TEST_SUITE_P(Rows, FillingOrders, testing::ValuesIn(OrderCases()),
                         [](const auto& info) { return test::CaseName(info.param.Name); });

// The lowest bottom of the panels and texts above the footer, and the tasks on the page.
double ContentBottom(const TPage& page) {
    // Stays 0 for a page with nothing on it, which then counts as entirely empty.
    double bottom = 0;
    for (const TPlacedPanel& panel : page.Panels) {
        bottom = std::max(bottom, panel.Top + panel.Panel.Height * panel.EdgeMm);
    }
    for (const TSheetText& text : page.Texts) {
        // Texts that start at 280 or lower belong to the footer, which stands on full and empty
        // pages alike and would make each page look full.
        if (text.Rect.Top < 280.0) {
            bottom = std::max(bottom, text.Rect.Top + text.Rect.Height);
        }
    }
    return bottom;
}

// A page leaves more than a quarter of its room empty only where no task of a later page would
// fit below its last row.
void ExpectFullPages(const TSheetOptions& options, const TGroupSheet& group, double edge) {
    std::vector<int> firstNumbers;
    for (const TPage& page : group.Pages) {
        // The first number text found is taken as the first task on the page, so the numbers must
        // be laid in the order of the tasks. A page without any task ends the check.
        const auto number = std::find_if(page.Texts.begin(), page.Texts.end(), [](const auto& t) {
            return t.Style == TTextStyle::Number && t.Text.back() == '.';
        });
        ASSERT_NE(number, page.Texts.end());
        // stoi stops at the full stop, so "12." gives 12.
        firstNumbers.push_back(std::stoi(number->Text));
    }
    // The last page is left out, since it has no later task that could have filled it.
    for (std::size_t p = 0; p + 1 < group.Pages.size(); ++p) {
        // The header takes the first page down to 61, while later pages start at 12. A quarter of
        // the room is therefore 54.5 mm on the first page and 66.75 mm on the others.
        const double top = p == 0 ? 61.0 : 12.0;
        const double bottom = 279.0;
        const double empty = bottom - ContentBottom(group.Pages[p]);
        if (empty <= (bottom - top) / 4) {
            continue;
        }
        // Tasks are numbered from 1 in the order they stand, so the next page's first number less
        // 1 is its index: if that page opens with "4.", the search starts at index 3. All tasks
        // from there on are tried, not just the next, because a lower one may come forward.
        for (std::size_t t = static_cast<std::size_t>(firstNumbers[p + 1] - 1);
             t < group.Tasks.size(); ++t) {
            const TTask& later = group.Tasks[t];
            // A task needs its height and a gap of 6 mm above it; if that were no more than the
            // empty room, it should have been placed here.
            EXPECT_GT(TaskSize(options, later, edge).Height + 6.0, empty)
                << "page " << p + 1 << ", task " << later.Number;
        }
    }
}

// Pages of every level, task and size are full but where no task fits; where tasks differ in
// size (a Frontalriss task with fewer choices has them in one row), a lower one comes forward to
// fill a page, the tasks are numbered in the order they stand, and the key follows that order.
TEST(Sheet, FillsEachPageBeforeTheNext) {
    for (const TLevel& level : kLevels) {
        for (const TTaskKind task : kTasks) {
            for (const TSheetSize size :
                 {TSheetSize::Klein, TSheetSize::Mittel, TSheetSize::Gross}) {
                const TSheetOptions options = AllBodies(level, task, 1, size);
                const TSheet sheet = LaySheet(options, 1u, "", {ShapeTasks(options, level.Bodies)});
                SCOPED_TRACE(TaskName(task) + " " + std::to_string(level.Program) + "/" +
                             std::to_string(level.Difficulty) + " " + SizeName(size));
                ExpectFullPages(options, sheet.Groups.front(), sheet.EdgeMm);
            }
        }
    }

    const TSheetOptions options{2,    TTaskKind::Frontalriss, 1, 4, 1u, 1, TSheetSize::Gross,
                                true, TKeyPlace::Separate,    ""};
    std::vector<TTask> tasks = ShapeTasks(options, 4);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // LaySheet numbers the tasks anew, so Body marks which task is which after they have been
        // moved, and RightChoice lets the key be told apart.
        tasks[i].Body = static_cast<int>(i) + 1;
        tasks[i].RightChoice = static_cast<int>(i) + 1;
    }
    // Two choices in one row make the third task lower than the others.
    tasks[2].Choices.resize(2);
    // Choices and the bodies they show are shortened together so that the two lists stay the same
    // length.
    tasks[2].ChoiceBodies.resize(2);
    // The third choice is gone, so the answer has to move to one of the two that are left.
    tasks[2].RightChoice = 2;
    const TSheet sheet = LaySheet(options, 1u, "", {tasks});
    const TGroupSheet& group = sheet.Groups.front();
    std::vector<int> bodies;
    for (const TTask& task : group.Tasks) {
        bodies.push_back(task.Body);
        // The task was just added to the list, so its size is the place the task stands at,
        // counted from 1.
        EXPECT_EQ(task.Number, static_cast<int>(bodies.size()));
    }
    // After the first task the second doesn't fit on the page but the lower third does, so it
    // comes forward; the rest keep their order.
    EXPECT_EQ(bodies, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(TaskNumbers(group.Pages.front()), 2);
    ExpectFullPages(options, group, sheet.EdgeMm);
    std::string key;
    for (const TSheetText& text : group.KeyPages.front().Texts) {
        key += text.Text + "|";
    }
    // Read with the order above: body 1 has answer 1, body 3 has answer 2 as set by hand, body 2
    // has 2 and body 4 has 4. A key still in the old order would have its two middle answers
    // alike, so the last and first pairs and the new numbers carry the check.
    EXPECT_NE(key.find("1.|Nummer 1|2.|Nummer 2|3.|Nummer 2|4.|Nummer 4|"), std::string::npos)
        << key;
}

} // namespace
