#include "drawing/pictureset/SetRules.h"

#include "drawing/bitmap/BmpWriter.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace kubrix::drawing {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// What the written file says of itself, as far as the rules need it.
struct BmpHeader {
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
};

std::optional<BmpHeader> ReadHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || ReadU32(bytes, 14) != 40) {
        return std::nullopt;
    }
    BmpHeader header;
    header.fileSize = ReadU32(bytes, 2);
    header.pixelOffset = ReadU32(bytes, 10);
    header.width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    header.height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    header.bitsPerPixel = ReadU16(bytes, 28);
    header.compression = ReadU32(bytes, 30);
    return header;
}

struct FormatRule {
    const char* name;
    int bitsPerPixel;
    int paletteEntries;
};

FormatRule RuleFor(PictureFormat format) {
    switch (format) {
    case PictureFormat::Mono:
        return {"1-bit black and white", 1, 2};
    case PictureFormat::Glyph:
        return {"4-bit glyph", 4, 16};
    case PictureFormat::Start:
        return {"8-bit start picture", 8, 236};
    }
    return {"unknown", 0, 0};
}

struct Rgb8 {
    std::uint8_t r, g, b;
    bool operator==(const Rgb8&) const = default;
};

Rgb8 PaletteEntry(std::span<const std::uint8_t> bytes, std::size_t index) {
    const std::size_t at = 54 + 4 * index;
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
}

// The colour of the bottom-left pixel, the first pixel of the first stored row; none when its
// index lies outside the palette.
std::optional<Rgb8> BottomLeftColour(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                                     int paletteEntries) {
    const std::uint8_t first = bytes[header.pixelOffset];
    const int index = header.bitsPerPixel == 1   ? first >> 7
                      : header.bitsPerPixel == 4 ? first >> 4
                                                 : first;
    if (index >= paletteEntries) {
        return std::nullopt;
    }
    return PaletteEntry(bytes, static_cast<std::size_t>(index));
}

// Size and format of one written picture; empty when both hold.
std::vector<SetFailure> CheckFile(const PictureSlot& slot, std::span<const std::uint8_t> bytes) {
    const std::string name = ToString(slot.ref);
    const FormatRule rule = RuleFor(slot.format);
    const auto header = ReadHeader(bytes);
    if (!header) {
        return {{name, "format", "not a Windows bitmap with a 40-byte information header"}};
    }
    std::vector<SetFailure> failures;
    if (header->width != slot.width || header->height != slot.height) {
        failures.push_back({name, "size",
                            "is " + SizeText(header->width, header->height) + ", must be " +
                                SizeText(slot.width, slot.height)});
    }
    const std::size_t rowBytes = 4 * ((static_cast<std::size_t>(std::max(header->width, 0)) *
                                           static_cast<std::size_t>(rule.bitsPerPixel) +
                                       31) /
                                      32);
    const std::size_t paletteEnd = 54 + 4 * static_cast<std::size_t>(rule.paletteEntries);
    const std::size_t expectedSize =
        paletteEnd + rowBytes * static_cast<std::size_t>(std::max(header->height, 0));
    std::string wrong;
    if (header->bitsPerPixel != rule.bitsPerPixel || header->compression != 0) {
        wrong = std::to_string(header->bitsPerPixel) + " bits per pixel" +
                (header->compression != 0 ? ", compressed" : "");
    } else if (header->width <= 0 || header->height <= 0) {
        wrong = "no pixels, or rows not stored bottom-up";
    } else if (header->pixelOffset != paletteEnd || header->fileSize != bytes.size() ||
               bytes.size() != expectedSize) {
        wrong = "file of " + std::to_string(bytes.size()) + " bytes, pixels at " +
                std::to_string(header->pixelOffset) + " (a " + std::to_string(paletteEnd) +
                "-byte header and " + std::to_string(expectedSize) + " bytes expected)";
    } else if (slot.format == PictureFormat::Mono &&
               (PaletteEntry(bytes, 0) != Rgb8{0, 0, 0} ||
                PaletteEntry(bytes, 1) != Rgb8{255, 255, 255})) {
        wrong = "palette is not black, white";
    } else if (slot.format == PictureFormat::Glyph &&
               BottomLeftColour(bytes, *header, rule.paletteEntries) != Rgb8{128, 128, 0}) {
        wrong = "bottom-left pixel (the transparent key) is not olive";
    } else if (slot.format == PictureFormat::Start &&
               BottomLeftColour(bytes, *header, rule.paletteEntries) != Rgb8{255, 255, 255}) {
        wrong = "bottom-left pixel (the transparent key) is not white";
    }
    if (!wrong.empty()) {
        failures.push_back({name, "format", std::string("must be ") + rule.name + ": " + wrong});
    }
    return failures;
}

const Bitmap* MonoImage(const Picture& picture) {
    return std::get_if<Bitmap>(&picture.image);
}

void CheckStrips(const PictureSet& set, const SetRules& rules, std::vector<SetFailure>& failures) {
    std::map<std::string, std::vector<const Picture*>> strips;
    for (const Picture& picture : set.Pictures()) {
        if (!picture.slot.strip.empty() && MonoImage(picture) != nullptr &&
            !set.DrawingFailed(picture.slot.ref)) {
            strips[picture.slot.strip].push_back(&picture);
        }
    }
    for (const auto& [strip, members] : strips) {
        for (std::size_t j = 1; j < members.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                const int different =
                    DifferentPixels(*MonoImage(*members[i]), *MonoImage(*members[j]));
                const bool oneCandidate =
                    different == 0 && members[i]->slot.sharedViews && members[j]->slot.sharedViews;
                if (different >= rules.minStripDifference || oneCandidate) {
                    continue;
                }
                const std::string other = ToString(members[i]->slot.ref);
                failures.push_back({ToString(members[j]->slot.ref), "strip " + strip,
                                    different == 0
                                        ? "identical to " + other
                                        : "differs from " + other + " in only " +
                                              std::to_string(different) + " pixels (fewer than " +
                                              std::to_string(rules.minStripDifference) + ")"});
            }
        }
    }
}

// The picture's Bitmap, or a failure naming `rule` when it is missing or not 1-bit.
const Bitmap* Require(const PictureSet& set, const PictureRef& ref, const std::string& picture,
                      const std::string& rule, std::vector<SetFailure>& failures) {
    const Picture* found = set.Find(ref);
    const Bitmap* bitmap = found != nullptr ? MonoImage(*found) : nullptr;
    if (bitmap == nullptr) {
        failures.push_back(
            {picture, rule,
             "needs " + ToString(ref) +
                 (found == nullptr ? ", which is missing" : ", which is not 1-bit")});
    }
    return bitmap;
}

void CheckSame(const PictureSet& set, std::vector<SetFailure>& failures) {
    for (const auto& [a, b] : set.SamePictures()) {
        if (set.DrawingFailed(a) || set.DrawingFailed(b)) {
            continue;
        }
        const std::string name = ToString(b);
        const Bitmap* first = Require(set, a, name, "same picture", failures);
        const Bitmap* second = Require(set, b, name, "same picture", failures);
        if (first != nullptr && second != nullptr && !(*first == *second)) {
            failures.push_back(
                {name, "same picture",
                 "must equal " + ToString(a) + " but differs in " +
                     std::to_string(DifferentPixels(*first, *second)) + " pixels" +
                     (first->Width() != second->Width() || first->Height() != second->Height()
                          ? " and in size"
                          : "")});
        }
    }
}

// A composition with a picture that could not be drawn says nothing new.
bool InvolvesFailedDrawing(const PictureSet& set, const Composition& composition) {
    return set.DrawingFailed(composition.target) || set.DrawingFailed(composition.base) ||
           std::any_of(composition.parts.begin(), composition.parts.end(),
                       [&](const PlacedPart& placed) { return set.DrawingFailed(placed.part); });
}

void CheckCompositions(const PictureSet& set, std::vector<SetFailure>& failures) {
    for (const Composition& composition : set.Compositions()) {
        if (InvolvesFailedDrawing(set, composition)) {
            continue;
        }
        const std::string name = ToString(composition.target);
        const Bitmap* target = Require(set, composition.target, name, "composition", failures);
        const Bitmap* base = Require(set, composition.base, name, "composition", failures);
        if (target == nullptr || base == nullptr) {
            continue;
        }
        Bitmap composed = *base;
        std::string recipe = ToString(composition.base);
        bool complete = true;
        for (const PlacedPart& placed : composition.parts) {
            const Bitmap* part = Require(set, placed.part, name, "composition", failures);
            if (part == nullptr) {
                complete = false;
                continue;
            }
            const std::string where = ToString(placed.part) + " at (" +
                                      std::to_string(placed.left) + ", " +
                                      std::to_string(placed.top) + ")";
            if (placed.left < 0 || placed.top < 0 || placed.left + part->Width() > base->Width() ||
                placed.top + part->Height() > base->Height()) {
                failures.push_back({name, "composition",
                                    where + " reaches outside " + ToString(composition.base)});
                complete = false;
                continue;
            }
            composed.Overlay(*part, placed.left, placed.top);
            recipe += " + " + where;
        }
        if (complete && !(composed == *target)) {
            failures.push_back({name, "composition",
                                "differs from " + recipe + " in " +
                                    std::to_string(DifferentPixels(composed, *target)) +
                                    " pixels"});
        }
    }
}

} // namespace

int DifferentPixels(const Bitmap& a, const Bitmap& b) {
    const int width = std::max(a.Width(), b.Width());
    const int height = std::max(a.Height(), b.Height());
    int different = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool blackA = a.Contains(x, y) && a.IsBlack(x, y);
            const bool blackB = b.Contains(x, y) && b.IsBlack(x, y);
            different += blackA != blackB ? 1 : 0;
        }
    }
    return different;
}

std::vector<EmbeddedPicture> EncodePictureSet(const PictureSet& set) {
    std::vector<EmbeddedPicture> encoded;
    encoded.reserve(set.Pictures().size());
    for (const Picture& picture : set.Pictures()) {
        std::vector<std::uint8_t> bytes;
        if (const Bitmap* bitmap = MonoImage(picture)) {
            bytes = WriteBmp1(*bitmap);
        } else {
            const auto& image = std::get<IndexedImage>(picture.image);
            bytes =
                picture.slot.format == PictureFormat::Glyph ? WriteBmp4(image) : WriteBmp8(image);
        }
        encoded.push_back({picture.slot.ref.windowClass, picture.slot.ref.name, std::move(bytes)});
    }
    return encoded;
}

std::vector<SetFailure> CheckPictureSet(const PictureSet& set, const SetRules& rules) {
    std::vector<SetFailure> failures = set.DrawingFailures();
    const std::vector<EmbeddedPicture> encoded = EncodePictureSet(set);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (set.DrawingFailed(set.Pictures()[i].slot.ref)) {
            continue;
        }
        for (SetFailure& failure : CheckFile(set.Pictures()[i].slot, encoded[i].Bmp)) {
            failures.push_back(std::move(failure));
        }
    }
    CheckStrips(set, rules, failures);
    CheckSame(set, failures);
    CheckCompositions(set, failures);
    return failures;
}

} // namespace kubrix::drawing
