#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kubrix::drawing {

// A palette picture: one palette index per pixel. Pixel (0, 0) is the top-left corner.
class TIndexedImage {
public:
    TIndexedImage(int width, int height, std::uint8_t fill = 0)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t index) { pixels_[Index(x, y)] = index; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    bool operator==(const TIndexedImage&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace kubrix::drawing
