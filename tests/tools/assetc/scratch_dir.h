#pragma once
// A fresh directory under the system's temporary directory for one test,
// removed again when the test ends.
#include "file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace assetc_test {

class scratch_dir {
public:
    scratch_dir() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("assetc_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~scratch_dir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the directory, creating its folders.
    void write(const std::string& in_relative, const std::string& in_text) const {
        std::string error;
        ASSERT_TRUE(assetc::write_file(path_ / in_relative, in_text, error)) << error;
    }

private:
    std::filesystem::path path_;
};

// An SVG of the given size with one opaque rectangle in it.
inline std::string svg_with_rect(int in_width, int in_height, int in_x, int in_y, int in_w, int in_h,
                                 const char* in_colour = "#ff0000") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(in_width) + "\" height=\"" +
           std::to_string(in_height) + "\"><rect x=\"" + std::to_string(in_x) + "\" y=\"" + std::to_string(in_y) +
           "\" width=\"" + std::to_string(in_w) + "\" height=\"" + std::to_string(in_h) + "\" fill=\"" + in_colour +
           "\"/></svg>";
}

}  // namespace assetc_test
