#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kubrix {

// A picture is named by the window class it belongs to and the name of its picture control.
struct TPictureRef {
    std::string WindowClass;
    std::string Name;
    auto operator<=>(const TPictureRef&) const = default;
};

inline std::string ToString(const TPictureRef& ref) { // "TKX2GL/BR01A"
    return ref.WindowClass + "/" + ref.Name;
}

// One picture as a program embeds it, the entry its generated source lists: the BMP file's bytes
// under a window class and name, and the drawing it is made of (drawing::EncodeDrawing), none
// for a picture scaled as it is. Identical pictures share their arrays.
struct TPictureEntry {
    const char* WindowClass;
    const char* Name;
    const unsigned char* Bmp;
    std::size_t Size;
    const std::int16_t* Drawing = nullptr;
    std::size_t DrawingSize = 0;
};

} // namespace kubrix
