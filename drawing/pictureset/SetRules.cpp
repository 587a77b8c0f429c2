#include "drawing/pictureset/SetRules.h"

#include "drawing/bitmap/Bmp.h"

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

struct TFormatRule {
    const char* Name;
    int BitsPerPixel;
    int PaletteEntries;
};

TFormatRule RuleFor(TPictureFormat format) {
    switch (format) {
    case TPictureFormat::Mono:
        return {"1-bit black and white", 1, 2};
    case TPictureFormat::Glyph:
        return {"4-bit glyph", 4, 16};
    case TPictureFormat::Start:
        return {"8-bit start picture", 8, 236};
    }
    return {"unknown", 0, 0};
}

// The colour of the bottom-left pixel, the first pixel of the first stored row; none when its
// index lies outside the palette.
std::optional<TRgb> BottomLeftColour(std::span<const std::uint8_t> bytes, const TBmpHeader& header,
                                     const std::vector<TRgb>& palette) {
    const std::uint8_t first = bytes[header.PixelOffset];
    const int index = header.BitsPerPixel == 1   ? first >> 7
                      : header.BitsPerPixel == 4 ? first >> 4
                                                 : first;
    if (index >= static_cast<int>(palette.size())) {
        return std::nullopt;
    }
    return palette[static_cast<std::size_t>(index)];
}

// Size and format of one written picture; empty when both hold.
std::vector<TSetFailure> CheckFile(const TPictureSlot& slot, std::span<const std::uint8_t> bytes) {
    const std::string name = ToString(slot.Ref);
    const TFormatRule rule = RuleFor(slot.Format);
    const auto header = ReadBmpHeader(bytes);
    if (!header) {
        return {{name, "format", "not a Windows bitmap with a 40-byte information header"}};
    }
    std::vector<TSetFailure> failures;
    if (header->Width != slot.Width || header->Height != slot.Height) {
        failures.push_back({name, "size",
                            "is " + SizeText(header->Width, header->Height) + ", must be " +
                                SizeText(slot.Width, slot.Height)});
    }
    const std::size_t rowBytes = 4 * ((static_cast<std::size_t>(std::max(header->Width, 0)) *
                                           static_cast<std::size_t>(rule.BitsPerPixel) +
                                       31) /
                                      32);
    const std::size_t paletteEnd = 54 + 4 * static_cast<std::size_t>(rule.PaletteEntries);
    const std::size_t expectedSize =
        paletteEnd + rowBytes * static_cast<std::size_t>(std::max(header->Height, 0));
    const std::vector<TRgb> palette = ReadBmpPalette(bytes, *header);
    std::string wrong;
    if (header->BitsPerPixel != rule.BitsPerPixel || header->Compression != 0) {
        wrong = std::to_string(header->BitsPerPixel) + " bits per pixel" +
                (header->Compression != 0 ? ", compressed" : "");
    } else if (header->Width <= 0 || header->Height <= 0) {
        wrong = "no pixels, or rows not stored bottom-up";
    } else if (header->PixelOffset != paletteEnd || header->FileSize != bytes.size() ||
               bytes.size() != expectedSize) {
        wrong = "file of " + std::to_string(bytes.size()) + " bytes, pixels at " +
                std::to_string(header->PixelOffset) + " (a " + std::to_string(paletteEnd) +
                "-byte header and " + std::to_string(expectedSize) + " bytes expected)";
    } else if (slot.Format == TPictureFormat::Mono &&
               palette != std::vector<TRgb>{{0, 0, 0}, {255, 255, 255}}) {
        wrong = "palette is not black, white";
    } else if (slot.Format == TPictureFormat::Glyph &&
               BottomLeftColour(bytes, *header, palette) != TRgb{128, 128, 0}) {
        wrong = "bottom-left pixel (the transparent key) is not olive";
    } else if (slot.Format == TPictureFormat::Start &&
               BottomLeftColour(bytes, *header, palette) != TRgb{255, 255, 255}) {
        wrong = "bottom-left pixel (the transparent key) is not white";
    }
    if (!wrong.empty()) {
        failures.push_back({name, "format", std::string("must be ") + rule.Name + ": " + wrong});
    }
    return failures;
}

const TBitmap* MonoImage(const TPicture& picture) {
    return std::get_if<TBitmap>(&picture.Image);
}

// Other display scales draw view pictures, frames and the start picture again from their
// shapes: these must be all such a picture shows. Glyphs are scaled as they are.
bool DrawnOfItsShapes(const TPicture& picture) {
    if (const TBitmap* bitmap = MonoImage(picture)) {
        return bitmap->AtScale(1.0) == *bitmap;
    }
    const auto& image = std::get<TIndexedImage>(picture.Image);
    return picture.Slot.Format == TPictureFormat::Glyph || image.AtScale(1.0) == image;
}

void CheckStrips(const TPictureSet& set, const TSetRules& rules,
                 std::vector<TSetFailure>& failures) {
    std::map<std::string, std::vector<const TPicture*>> strips;
    for (const TPicture& picture : set.Pictures()) {
        if (!picture.Slot.Strip.empty() && MonoImage(picture) != nullptr &&
            !set.DrawingFailed(picture.Slot.Ref)) {
            strips[picture.Slot.Strip].push_back(&picture);
        }
    }
    for (const auto& [strip, members] : strips) {
        for (std::size_t j = 1; j < members.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                const int different =
                    DifferentPixels(*MonoImage(*members[i]), *MonoImage(*members[j]));
                if (different >= rules.MinStripDifference) {
                    continue;
                }
                const std::string other = ToString(members[i]->Slot.Ref);
                failures.push_back({ToString(members[j]->Slot.Ref), "strip " + strip,
                                    different == 0
                                        ? "identical to " + other
                                        : "differs from " + other + " in only " +
                                              std::to_string(different) + " pixels (fewer than " +
                                              std::to_string(rules.MinStripDifference) + ")"});
            }
        }
    }
}

// The picture's TBitmap, or a failure naming `rule` when it is missing or not 1-bit.
const TBitmap* Require(const TPictureSet& set, const TPictureRef& ref, const std::string& picture,
                       const std::string& rule, std::vector<TSetFailure>& failures) {
    const TPicture* found = set.Find(ref);
    const TBitmap* bitmap = found != nullptr ? MonoImage(*found) : nullptr;
    if (bitmap == nullptr) {
        failures.push_back(
            {picture, rule,
             "needs " + ToString(ref) +
                 (found == nullptr ? ", which is missing" : ", which is not 1-bit")});
    }
    return bitmap;
}

// A composition with a picture that could not be drawn says nothing new.
bool InvolvesFailedDrawing(const TPictureSet& set, const TComposition& composition) {
    return set.DrawingFailed(composition.Target) || set.DrawingFailed(composition.Base) ||
           std::any_of(composition.Parts.begin(), composition.Parts.end(),
                       [&](const TPlacedPart& placed) { return set.DrawingFailed(placed.Part); });
}

void CheckCompositions(const TPictureSet& set, std::vector<TSetFailure>& failures) {
    for (const TComposition& composition : set.Compositions()) {
        if (InvolvesFailedDrawing(set, composition)) {
            continue;
        }
        const std::string name = ToString(composition.Target);
        const TBitmap* target = Require(set, composition.Target, name, "composition", failures);
        const TBitmap* base = Require(set, composition.Base, name, "composition", failures);
        if (target == nullptr || base == nullptr) {
            continue;
        }
        TBitmap composed = *base;
        std::string recipe = ToString(composition.Base);
        bool complete = true;
        for (const TPlacedPart& placed : composition.Parts) {
            const TBitmap* part = Require(set, placed.Part, name, "composition", failures);
            if (part == nullptr) {
                complete = false;
                continue;
            }
            const std::string where = ToString(placed.Part) + " at (" +
                                      std::to_string(placed.Left) + ", " +
                                      std::to_string(placed.Top) + ")";
            if (placed.Left < 0 || placed.Top < 0 || placed.Left + part->Width() > base->Width() ||
                placed.Top + part->Height() > base->Height()) {
                failures.push_back({name, "composition",
                                    where + " reaches outside " + ToString(composition.Base)});
                complete = false;
                continue;
            }
            composed.Overlay(*part, placed.Left, placed.Top);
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

int DifferentPixels(const TBitmap& a, const TBitmap& b) {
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

std::vector<TEmbeddedPicture> EncodePictureSet(const TPictureSet& set) {
    std::vector<TEmbeddedPicture> encoded;
    encoded.reserve(set.Pictures().size());
    for (const TPicture& picture : set.Pictures()) {
        TEmbeddedPicture out{picture.Slot.Ref, {}, {}};
        if (const TBitmap* bitmap = MonoImage(picture)) {
            out.Bmp = WriteBmp1(*bitmap);
            out.Drawing = EncodeDrawing(bitmap->Drawing());
        } else {
            const auto& image = std::get<TIndexedImage>(picture.Image);
            if (picture.Slot.Format == TPictureFormat::Glyph) {
                out.Bmp = WriteBmp4(image);
            } else {
                out.Bmp = WriteBmp8(image);
                out.Drawing = EncodeDrawing(image.Drawing());
            }
        }
        encoded.push_back(std::move(out));
    }
    return encoded;
}

std::vector<TSetFailure> CheckPictureSet(const TPictureSet& set, const TSetRules& rules) {
    std::vector<TSetFailure> failures = set.DrawingFailures();
    const std::vector<TEmbeddedPicture> encoded = EncodePictureSet(set);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (set.DrawingFailed(set.Pictures()[i].Slot.Ref)) {
            continue;
        }
        for (TSetFailure& failure : CheckFile(set.Pictures()[i].Slot, encoded[i].Bmp)) {
            failures.push_back(std::move(failure));
        }
        if (!DrawnOfItsShapes(set.Pictures()[i])) {
            failures.push_back({ToString(set.Pictures()[i].Slot.Ref), "shapes",
                                "has pixels that are not of its lines and shapes, so it cannot "
                                "be drawn at other display scales"});
        }
    }
    CheckStrips(set, rules, failures);
    CheckCompositions(set, failures);
    return failures;
}

} // namespace kubrix::drawing
