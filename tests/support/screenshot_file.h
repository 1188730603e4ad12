#pragma once
// Leaves a headless picture in the build's screenshots folder, for the eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"

namespace kolu_test {

inline void save_screenshot(const rt::bitmap& in_shot, const std::string& in_name) {
    const auto png = rt::picture_encoder::png(in_shot);
    ASSERT_TRUE(png);
    const std::filesystem::path dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / in_name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

}  // namespace kolu_test
