#pragma once
// Reads back the PNG files the window writes (stored deflate blocks only), checking every CRC.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/PngWriter.h"

namespace test {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t bigEndian(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

inline std::uint32_t crc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    c ^= data[i];
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xffffffffu;
}

inline platform::sdl::RgbImage decodeStored(const Bytes& png) {
  platform::sdl::RgbImage image;
  Bytes zlib;
  for (std::size_t at = 8; at < png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    EXPECT_EQ(bigEndian(png, at + 8 + length), crc(&png[at + 4], length + 4)) << type;
    if (type == "IHDR") {
      image.width = static_cast<int>(bigEndian(png, at + 8));
      image.height = static_cast<int>(bigEndian(png, at + 12));
    }
    if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    at += 12 + length;
  }
  Bytes raw;
  for (std::size_t at = 2; at + 4 < zlib.size();) {
    const std::size_t len = zlib[at + 1] | (zlib[at + 2] << 8);
    raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + len);
    const bool last = zlib[at] & 1;
    at += 5 + len;
    if (last) break;
  }
  const std::size_t row = static_cast<std::size_t>(image.width) * 3;
  for (std::size_t r = 0; r < static_cast<std::size_t>(image.height); ++r) {
    EXPECT_EQ(raw[r * (row + 1)], 0) << "row " << r << " filter";
    image.pixels.insert(image.pixels.end(), raw.begin() + r * (row + 1) + 1,
                        raw.begin() + (r + 1) * (row + 1));
  }
  return image;
}

}  // namespace test
