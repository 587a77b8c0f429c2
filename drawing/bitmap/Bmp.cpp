/*
 * Turns pictures into the bytes of uncompressed Windows bitmap files, and reads the headers and
 * colour table of such files back. Each writer lets Headers start the byte vector with both
 * headers and the palette, then has AppendRows add the packed pixels to the same vector. This
 * order is fixed, because the pixel offset in the header assumes that the rows follow the palette
 * directly. For reading, ReadBmpHeader comes first, as ReadBmpPalette takes the number of colours
 * from its result.
 */
#include "drawing/bitmap/Bmp.h"

#include <cmath>
#include <span>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Reads a little-endian number of up to 4 bytes, from its last byte down so that the first ends up
// lowest: 0x3E 0x01 gives 0x013E. The caller must make sure that the bytes are there.
std::uint32_t Get(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rounds a row up to whole 32-bit words: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 = 1 word,
// so 4 bytes; 33 pixels of 1 bit take 2 words, so 8 bytes.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel);
    return (bits + 31) / 32 * 4;
}

// Headers and palette; the caller appends the rows, bottom row first.
std::vector<std::uint8_t> Headers(int width, int height, int bitsPerPixel,
                                  std::span<const TRgb> palette) {
    // Comes before the casts to unsigned below, which would turn a negative size into a huge one.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a BMP picture needs a positive width and height");
    }
    const auto colours = static_cast<std::uint32_t>(palette.size());
    // A palette entry takes 4 bytes, so two colours put the pixels at 14 + 40 + 8 = 62.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
    const std::uint32_t imageSize =
        RowBytes(width, bitsPerPixel) * static_cast<std::uint32_t>(height);

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0); // two reserved 16-bit fields
    Put32(out, offset);

    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height)); // positive: rows stored bottom-up
    Put16(out, 1);                                  // planes
    Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    Put32(out, 0); // uncompressed
    Put32(out, imageSize);
    Put32(out, 0); // horizontal resolution
    Put32(out, 0); // vertical resolution
    // Stated even for 8 bits, where 0 would mean 256 entries instead of the 236 written.
    Put32(out, colours);
    Put32(out, 0); // all colours important

    // The file holds blue, green, red and a zero byte; ReadBmpPalette undoes this order.
    for (const TRgb& colour : palette) {
        out.push_back(colour.B);
        out.push_back(colour.G);
        out.push_back(colour.R);
        out.push_back(0);
    }
    return out;
}

// Packs the rows of an indexed picture, most significant bits leftmost.
template <typename IndexAt>
void AppendRows(std::vector<std::uint8_t>& out, int width, int height, int bitsPerPixel,
                std::size_t paletteSize, IndexAt indexAt) {
    const std::uint32_t rowBytes = RowBytes(width, bitsPerPixel);
    const int pixelsPerByte = 8 / bitsPerPixel;
    for (int y = height - 1; y >= 0; --y) {
        // Starts at zero because the pixels are merged in with |=, and so that unused bits and
        // padding bytes stay zero.
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = indexAt(x, y);
            // At 1 or 4 bits, an index too large for its field would also spill into the pixel to
            // its left or be cut off.
            if (index >= paletteSize) {
                throw std::invalid_argument("pixel index outside the palette");
            }
            // At 4 bits, x = 0 shifts by 4 and x = 1 by 0; at 1 bit, x = 0 shifts by 7 and x = 7
            // by 0; at 8 bits the shift is 0.
            const int shift = 8 - bitsPerPixel * (x % pixelsPerByte + 1);
            row[static_cast<std::size_t>(x / pixelsPerByte)] |=
                static_cast<std::uint8_t>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

std::array<TRgb, 236> MakeCubePalette() {
    std::array<TRgb, 236> palette{};
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette[CubeIndex(r, g, b)] = {static_cast<std::uint8_t>(51 * r),
                                               static_cast<std::uint8_t>(51 * g),
                                               static_cast<std::uint8_t>(51 * b)};
            }
        }
    }
    std::size_t next = 216;
    for (int k = 1; k < 25; ++k) {
        // Every fifth step is a multiple of 51 and already a grey of the cube (k = 5 gives 51).
        // The other 20 steps fill indices 216 to 235 exactly, from grey 10 to grey 245.
        if (k % 5 != 0) {
            const auto grey = static_cast<std::uint8_t>(std::lround(k * 10.2));
            palette[next++] = {grey, grey, grey};
        }
    }
    return palette;
}

} // namespace

const std::array<TRgb, 16>& StandardPalette() {
    // The order must match TStandardColour, whose values serve as indices into this table.
    static const std::array<TRgb, 16> palette{{{0, 0, 0},
                                               {128, 0, 0},
                                               {0, 128, 0},
                                               {128, 128, 0},
                                               {0, 0, 128},
                                               {128, 0, 128},
                                               {0, 128, 128},
                                               {192, 192, 192},
                                               {128, 128, 128},
                                               {255, 0, 0},
                                               {0, 255, 0},
                                               {255, 255, 0},
                                               {0, 0, 255},
                                               {255, 0, 255},
                                               {0, 255, 255},
                                               {255, 255, 255}}};
    return palette;
}

const std::array<TRgb, 236>& CubePalette() {
    static const std::array<TRgb, 236> palette = MakeCubePalette();
    return palette;
}

std::vector<std::uint8_t> WriteBmp1(const TBitmap& bitmap) {
    static const std::array<TRgb, 2> palette{{{0, 0, 0}, {255, 255, 255}}};
    auto out = Headers(bitmap.Width(), bitmap.Height(), 1, palette);
    AppendRows(out, bitmap.Width(), bitmap.Height(), 1, palette.size(), [&](int x, int y) {
        // Must agree with the order of the palette above: 0 is black, 1 is white.
        return static_cast<std::uint8_t>(bitmap.IsBlack(x, y) ? 0 : 1);
    });
    return out;
}

std::vector<std::uint8_t> WriteBmp4(const TIndexedImage& image) {
    auto out = Headers(image.Width(), image.Height(), 4, StandardPalette());
    AppendRows(out, image.Width(), image.Height(), 4, StandardPalette().size(),
               [&](int x, int y) { return image.At(x, y); });
    return out;
}

std::vector<std::uint8_t> WriteBmp8(const TIndexedImage& image) {
    auto out = Headers(image.Width(), image.Height(), 8, CubePalette());
    AppendRows(out, image.Width(), image.Height(), 8, CubePalette().size(),
               [&](int x, int y) { return image.At(x, y); });
    return out;
}

std::optional<TBmpHeader> ReadBmpHeader(std::span<const std::uint8_t> bytes) {
    // The size is tested first, so that the magic and the fixed offsets read below, the last
    // ending at byte 50, lie within the bytes.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M' ||
        Get(bytes, kFileHeaderSize, 4) != kInfoHeaderSize) {
        return std::nullopt;
    }
    TBmpHeader header;
    header.FileSize = Get(bytes, 2, 4);
    header.PixelOffset = Get(bytes, 10, 4);
    header.Width = static_cast<std::int32_t>(Get(bytes, 18, 4));
    // The cast to a signed type brings back a negative height: 0xFFFFFFFF becomes -1.
    header.Height = static_cast<std::int32_t>(Get(bytes, 22, 4));
    header.BitsPerPixel = static_cast<int>(Get(bytes, 28, 2));
    header.Compression = Get(bytes, 30, 4);
    header.ColoursUsed = Get(bytes, 46, 4);
    return header;
}

std::vector<TRgb> ReadBmpPalette(std::span<const std::uint8_t> bytes, const TBmpHeader& header) {
    std::size_t colours = header.ColoursUsed;
    // A deeper picture that states no colours keeps the count 0 and gets an empty palette.
    if (colours == 0 && header.BitsPerPixel >= 1 && header.BitsPerPixel <= 8) {
        colours = std::size_t{1} << header.BitsPerPixel;
    }
    std::vector<TRgb> palette;
    // Stops at the last whole entry in the bytes, so a stated count larger than the file can hold
    // gives a shorter palette.
    for (std::size_t at = kFileHeaderSize + kInfoHeaderSize;
         palette.size() < colours && at + 4 <= bytes.size(); at += 4) {
        palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    return palette;
}

} // namespace kubrix::drawing
