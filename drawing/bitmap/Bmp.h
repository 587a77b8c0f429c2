#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/bitmap/IndexedImage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kubrix::drawing {

struct TRgb {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
    bool operator==(const TRgb&) const = default;
};

// The 16 standard colours of 4-bit pictures, in their usual order.
enum class TStandardColour : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};
const std::array<TRgb, 16>& StandardPalette();

// The 236 colours of 8-bit pictures. Indices 0..215 form the colour cube with components
// 0, 51, ..., 255: index = 36 * r + 6 * g + b for component levels r, g, b in 0..5, so 0 is
// black and 215 white. Indices 216..235 are the greys round(k * 10.2) for k = 1..24 without the
// multiples of 5, i.e. four greys evenly between each pair of neighbouring cube greys.
const std::array<TRgb, 236>& CubePalette();
constexpr std::uint8_t CubeIndex(int r, int g, int b) {
    return static_cast<std::uint8_t>(36 * r + 6 * g + b);
}

// Uncompressed Windows bitmap files, rows bottom-up, each row padded to 4 bytes. All three throw
// std::invalid_argument for an empty picture or a pixel index outside the palette.
// 1 bit per pixel, palette black (index 0) and white (index 1).
std::vector<std::uint8_t> WriteBmp1(const TBitmap& bitmap);
// 4 bits per pixel with StandardPalette(); pixel values are TStandardColour indices.
std::vector<std::uint8_t> WriteBmp4(const TIndexedImage& image);
// 8 bits per pixel with CubePalette().
std::vector<std::uint8_t> WriteBmp8(const TIndexedImage& image);

// What the headers of a Windows bitmap file say of it.
struct TBmpHeader {
    std::uint32_t FileSize = 0;
    std::uint32_t PixelOffset = 0;
    int Width = 0;
    int Height = 0; // negative: rows stored top-down
    int BitsPerPixel = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ColoursUsed = 0; // 0: as many as the bit depth can index
};

// The headers of a file with the 40-byte information header that the writers above write; none
// for bytes that are shorter, carry another magic or another information header. The fields are
// as the file says, checked against nothing else.
std::optional<TBmpHeader> ReadBmpHeader(std::span<const std::uint8_t> bytes);

// The colour table after the headers, in the file's order: ColoursUsed entries (none said: all
// that a depth of up to 8 bits can index), as far as the bytes hold them.
std::vector<TRgb> ReadBmpPalette(std::span<const std::uint8_t> bytes, const TBmpHeader& header);

} // namespace kubrix::drawing
