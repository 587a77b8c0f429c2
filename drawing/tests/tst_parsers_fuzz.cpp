// A short fuzz run of each parser that reads bytes a program or tool is given: the BMP header
// and palette reader, the embedded drawings' decoder and the body catalogue reader. Each input is
// a sound one broken the ways files break (cut short, a size or count far too large, a wrong
// magic, stray bytes); every parser answers with a result or its documented error, with a
// message, never with a crash: CI runs this under AddressSanitizer and UBSan.
// KUBRIX_FUZZ_SEED repeats a run, KUBRIX_FUZZ_INPUTS sets the inputs per parser.
#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/Catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace kubrix::drawing;

namespace {

unsigned Setting(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

// Breaks sound inputs the ways files break.
class TBreaker {
public:
    TBreaker() : seed_(Setting("KUBRIX_FUZZ_SEED", std::random_device{}())), random_(seed_) {}

    unsigned Seed() const { return seed_; }

    std::string Break(std::string bytes) {
        const int changes = Below(3) + 1;
        for (int i = 0; i < changes; ++i) {
            switch (Below(5)) {
            case 0: // cut short
                bytes.resize(Below(static_cast<int>(bytes.size()) + 1));
                break;
            case 1: // a number far out of range, little-endian, 16 or 32 bits
                Overwrite(bytes, kExtremes[Below(static_cast<int>(std::size(kExtremes)))],
                          Below(2) == 0 ? 2 : 4);
                break;
            case 2: // stray bytes
                for (int n = Below(8) + 1; n > 0 && !bytes.empty(); --n) {
                    bytes[Below(static_cast<int>(bytes.size()))] = static_cast<char>(Below(256));
                }
                break;
            case 3: // another magic, or another word where a keyword stands
                Overwrite(bytes, static_cast<std::uint32_t>(random_()), 2, 0);
                break;
            default: // a piece repeated or left out
                Splice(bytes);
                break;
            }
        }
        return bytes;
    }

private:
    static constexpr std::uint32_t kExtremes[] = {0,          1,          0x7F,       0x80,
                                                  0xFF,       0x7FFF,     0x8000,     0xFFFF,
                                                  0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000};

    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }

    void Overwrite(std::string& bytes, std::uint32_t value, int width, int at = -1) {
        if (bytes.size() < static_cast<std::size_t>(width)) {
            return;
        }
        const auto start = static_cast<std::size_t>(
            at >= 0 ? at : Below(static_cast<int>(bytes.size()) - width + 1));
        for (int i = 0; i < width; ++i) {
            bytes[start + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
        }
    }

    void Splice(std::string& bytes) {
        const int size = static_cast<int>(bytes.size());
        const auto from = static_cast<std::size_t>(Below(size + 1));
        const auto length = static_cast<std::size_t>(Below(size - static_cast<int>(from) + 1));
        if (Below(2) == 0) {
            bytes.insert(from, bytes.substr(from, length));
        } else {
            bytes.erase(from, length);
        }
    }

    unsigned seed_;
    std::mt19937 random_;
};

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class ParserFuzzTest : public ::testing::Test {
protected:
    const unsigned inputs_ = Setting("KUBRIX_FUZZ_INPUTS", 3000);
    TBreaker breaker_;

    void SetUp() override {
        RecordProperty("seed", std::to_string(breaker_.Seed()));
        std::cout << "fuzz seed " << breaker_.Seed() << " (KUBRIX_FUZZ_SEED repeats it)\n";
    }

    // `parse` tells whether it read the input or refused it; a run must see both, or it
    // proves little.
    template <class TParse> void Run(const std::vector<std::string>& sound, TParse parse) {
        unsigned read = 0;
        for (unsigned i = 0; i < inputs_; ++i) {
            const std::string input = breaker_.Break(sound[i % sound.size()]);
            SCOPED_TRACE("input " + std::to_string(i) + " of seed " +
                         std::to_string(breaker_.Seed()));
            read += parse(input) ? 1 : 0;
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
                return;
            }
        }
        EXPECT_GT(read, 0u) << "no input was read";
        EXPECT_LT(read, inputs_) << "no input was refused";
    }
};

// Nothing to throw: a header is read or not, a palette as far as the bytes hold it.
TEST_F(ParserFuzzTest, BmpHeaderAndPalette) {
    TIndexedImage start(9, 5, CubeIndex(5, 5, 5));
    start.Set(4, 2, CubeIndex(1, 2, 3));
    const std::vector<std::string> sound{AsText(WriteBmp1(Frame(TFrameKind::Axis))),
                                         AsText(WriteBmp4(LeftArrowGlyph())),
                                         AsText(WriteBmp8(start))};
    Run(sound, [](const std::string& input) {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        const auto header = ReadBmpHeader(bytes);
        if (header) {
            EXPECT_GE(bytes.size(), 54u);
            const std::vector<TRgb> palette = ReadBmpPalette(bytes, *header);
            EXPECT_LE(54 + 4 * palette.size(), bytes.size());
        }
        return header.has_value();
    });
}

// A drawing is decoded whole and encodes back to the same numbers, or refused.
TEST_F(ParserFuzzTest, EmbeddedDrawings) {
    TIndexedImage filled(40, 30);
    filled.Draw(Polygon({{2, 2}, {30, 4}, {12, 25}}, 7));
    filled.Draw(Line({0, 29}, {39, 0}, 3, TLineStyle::Hidden));
    const auto text = [](const TDrawing& drawing) {
        const std::vector<std::int16_t> numbers = EncodeDrawing(drawing);
        return std::string(reinterpret_cast<const char*>(numbers.data()),
                           numbers.size() * sizeof(std::int16_t));
    };
    const std::vector<std::string> sound{text(Frame(TFrameKind::Cross).Drawing()),
                                         text(filled.Drawing())};
    Run(sound, [](const std::string& input) {
        std::vector<std::int16_t> numbers(input.size() / sizeof(std::int16_t));
        std::copy_n(input.data(), numbers.size() * sizeof(std::int16_t),
                    reinterpret_cast<char*>(numbers.data()));
        try {
            EXPECT_EQ(EncodeDrawing(DecodeDrawing(numbers)), numbers);
            return true;
        } catch (const std::invalid_argument& error) {
            EXPECT_STRNE(error.what(), "");
            return false;
        }
    });
}

// A catalogue is read whole, or refused with the file, the line and what is wrong there.
TEST_F(ParserFuzzTest, BodyCatalogue) {
    TBody step = MakeBody("Treppe", 3, 2, 2);
    for (int x = 0; x < 3; ++x) {
        step.Set(x, 0, 0, TCell::Cube);
        step.Set(x, 1, 0, TCell::Cube);
    }
    step.Set(2, 1, 1, TCell::Cube);
    step.Set(1, 1, 1, TCell::UR);
    const std::vector<std::string> sound{"# two bodies\n" + FormatBody(step) + "\n" +
                                             FormatBody(Renamed(step, "Zweite")),
                                         "\xEF\xBB\xBF" + FormatBody(step)};
    Run(sound, [](const std::string& input) {
        std::istringstream in(input);
        try {
            for (const TBody& body : ParseCatalogue(in, "bodies.txt")) {
                EXPECT_TRUE(BodyDefect(body).empty()) << body.Name;
            }
            return true;
        } catch (const TCatalogueError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("bodies.txt:", 0), 0u) << error.what();
            return false;
        }
    });
}

} // namespace
