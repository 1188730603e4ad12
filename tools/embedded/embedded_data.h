#pragma once
// Byte blobs compiled into the program by the asset build (the language
// file, plain and enciphered, and the pictures needed before any file is
// read): "kolly_lang_chn", "kolly_lang_chn_e", "bg_white", "loading", and the
// bitmap fonts "texture_font_arial", "texture_font_number" (PNG sheets) with
// their BMFont descriptions "texture_font_arial_xml", "texture_font_number_xml".
#include <cstdint>
#include <span>
#include <string_view>

namespace rt::embedded {

// The blob's bytes; empty when the program holds none of that name.
std::span<const std::uint8_t> lookup(std::string_view in_name);

}  // namespace rt::embedded
