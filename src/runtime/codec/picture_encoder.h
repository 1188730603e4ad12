#pragma once
// Encodes an rt::bitmap as JPEG (screenshots use quality 100; alpha is
// dropped) or PNG (alpha kept), to bytes or to a file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"

namespace rt::picture_encoder {

// Empty when the bitmap is empty or the encoder fails.
std::optional<std::vector<std::uint8_t>> jpeg(const bitmap& in_bitmap, int in_quality);
std::optional<std::vector<std::uint8_t>> png(const bitmap& in_bitmap);

// Writes the whole picture beside the target and then renames it over the
// target, so a failed write never leaves a half picture behind. False when
// encoding or writing fails; missing directories are not created.
bool save_jpeg(const bitmap& in_bitmap, const std::string& in_path, int in_quality);
bool save_png(const bitmap& in_bitmap, const std::string& in_path);

}  // namespace rt::picture_encoder
