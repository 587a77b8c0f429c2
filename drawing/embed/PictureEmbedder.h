#pragma once

#include "drawing/embed/PictureEntry.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kubrix::drawing {

// One picture of a program: the BMP bytes of the picture `Ref`, and the drawing (EncodeDrawing)
// it is made of, from which it is drawn again at other display scales; no shapes for a picture
// that is scaled as it is.
struct TEmbeddedPicture {
    TPictureRef Ref;
    std::vector<std::uint8_t> Bmp;
    std::vector<std::int16_t> Drawing;
};

// C++ source that defines `std::span<const kubrix::TPictureEntry> <functionName>()` listing
// `pictures` in the given order; `functionName` may be qualified ("kubrix::program2::Pictures").
// The source includes `header`, which declares the function (and includes PictureEntry.h).
// Identical arrays are stored once.
// The same input gives the same text. Throws std::invalid_argument for an invalid function name, an
// empty window class or name, or a window class and name given twice.
std::string EmbeddedSource(std::span<const TEmbeddedPicture> pictures,
                           std::string_view functionName, std::string_view header);

// Writes `text` to `path` unless the file already holds exactly that text, so that a rerun of a
// generator does not trigger a rebuild. Bytes as given: no system translates the line ends. Throws
// std::runtime_error when the file cannot be written.
void WriteFileIfChanged(const std::filesystem::path& path, std::string_view text);

// Writes every picture to `dir`/<WindowClass>/<Name>.bmp, creating the folders. Throws
// std::invalid_argument for a window class or name that is not a plain file name on every system
// (on Windows no device name such as CON or COM1, no trailing dot or space), or for two pictures
// whose files would coincide (also on a case-insensitive file system), and std::runtime_error when
// a file cannot be written.
void ExportPictures(std::span<const TEmbeddedPicture> pictures, const std::filesystem::path& dir);

} // namespace kubrix::drawing
