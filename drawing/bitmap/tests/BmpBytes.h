/*
 * Reads 16-bit and 32-bit little-endian numbers out of a byte vector; at() throws
 * std::out_of_range when a field reaches past the end.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian fields of a written BMP file.
inline std::uint32_t Field32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Widened before shifting: as a promoted int, a top byte of 128 or more would reach the sign
    // bit.
    return static_cast<std::uint32_t>(bytes.at(offset)) |
           static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16 |
           static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

inline std::uint32_t Field16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes.at(offset)) |
           static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8;
}
