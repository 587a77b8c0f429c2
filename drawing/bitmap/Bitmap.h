#pragma once

#include <cstdint>
#include <vector>

namespace kubrix::drawing {

// A 1-bit picture: black lines on white. Pixel (0, 0) is the top-left corner.
class TBitmap {
public:
    TBitmap(int width, int height)
        : width_(width), height_(height),
          black_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsBlack(int x, int y) const { return black_[Index(x, y)] != 0; }
    void SetBlack(int x, int y) { black_[Index(x, y)] = 1; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Draws `other` with its top-left corner at (left, top); black wins.
    void Overlay(const TBitmap& other, int left, int top);

    bool operator==(const TBitmap&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> black_;
};

} // namespace kubrix::drawing
