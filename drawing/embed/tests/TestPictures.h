#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kubrix {

// The entry a program's picture catalogue declares, for the generated test sources.
struct TPictureEntry {
    const char* WindowClass;
    const char* Name;
    const unsigned char* Bmp;
    std::size_t Size;
    const std::int16_t* Drawing;
    std::size_t DrawingSize;
};

namespace test {
std::span<const TPictureEntry> Pictures();
}

} // namespace kubrix

std::span<const kubrix::TPictureEntry> NoPictures();
