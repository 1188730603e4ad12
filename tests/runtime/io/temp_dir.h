/*
 * Ties a scratch directory to the lifetime of an object and adds helpers to put text into files
 * and read it back.
 */
#pragma once
// A fresh directory under the system temp folder, removed with everything
// in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/io/file_read.h"
#include "runtime/io/local_store.h"

namespace test_io {

class temp_dir {
public:
    temp_dir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "kolu-io-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~temp_dir() {
        std::error_code ec;
        // Writes still pending must finish first, or they could race with the removal. The error
        // code keeps a failed removal from throwing out of the destructor.
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would both remove the same directory.
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view in_name) const { return path_ / in_name; }

private:
    std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& in_path, std::string_view in_text) {
    std::ofstream(in_path, std::ios::binary).write(in_text.data(), static_cast<std::streamsize>(in_text.size()));
}

inline std::string read_text(const std::filesystem::path& in_path) {
    // A failed read gives the same empty text as an empty file.
    return rt::read_text_file(in_path).value_or("");
}

}  // namespace test_io
