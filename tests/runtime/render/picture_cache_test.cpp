#include "runtime/render/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Files standing for decoded pictures, in a folder of their own.
struct picture_cache_test : ::testing::Test {
    fs::path dir;
    picture_cache_test() {
        std::string pattern = (fs::temp_directory_path() / "kolu-pictures-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~picture_cache_test() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path write(const std::string& in_name, const std::string& in_bytes) const {
        std::ofstream(dir / in_name, std::ios::binary) << in_bytes;
        return dir / in_name;
    }
    // A picture of w x h pixels (4 bytes each), kept as read from the file.
    static std::shared_ptr<rt::texture_source> keep(rt::picture_cache& io_cache, const fs::path& in_file, int in_w,
                                                    int in_h) {
        auto picture = std::make_shared<rt::texture_source>(rt::bitmap(in_w, in_h, 0x336699FF));
        io_cache.keep(in_file, *rt::picture_cache::stamp_of(in_file), picture);
        return picture;
    }
};

TEST_F(picture_cache_test, an_unchanged_file_gets_the_same_pixels_back_and_a_changed_one_none) {
    rt::picture_cache cache(1024);
    const fs::path sheet = write("sheet.atf", "one");
    const auto kept = keep(cache, sheet, 4, 4);
    EXPECT_EQ(cache.find(sheet), kept);
    EXPECT_EQ(cache.find(dir / "." / "sheet.atf"), kept) << "the same file by another spelling";
    EXPECT_EQ(cache.find(write("other.atf", "one")), nullptr);

    // The same size written again later (an update replacing the sheet).
    write("sheet.atf", "two");
    fs::last_write_time(sheet, fs::last_write_time(sheet) + std::chrono::seconds(2));
    EXPECT_EQ(cache.find(sheet), nullptr);
    EXPECT_EQ(cache.size(), 0u) << "a changed file's pixels are let go";

    keep(cache, sheet, 4, 4);
    fs::remove(sheet);
    EXPECT_EQ(cache.find(sheet), nullptr) << "nor is a removed file answered";
}

TEST_F(picture_cache_test, the_least_recently_used_pictures_leave_at_the_budget) {
    // Room for three pictures of 64 bytes (4 x 4 pixels).
    rt::picture_cache cache(3 * 64);
    const fs::path a = write("a", "a"), b = write("b", "b"), c = write("c", "c"), d = write("d", "d");
    keep(cache, a, 4, 4);
    keep(cache, b, 4, 4);
    keep(cache, c, 4, 4);
    ASSERT_NE(cache.find(a), nullptr);  // now b is the least recently used
    keep(cache, d, 4, 4);
    EXPECT_EQ(cache.find(b), nullptr);
    EXPECT_NE(cache.find(a), nullptr);
    EXPECT_NE(cache.find(c), nullptr);
    EXPECT_NE(cache.find(d), nullptr);
    EXPECT_EQ(cache.bytes(), 3u * 64);

    keep(cache, a, 8, 4);  // kept again, larger: the least recently used makes room
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 128u + 64u);

    keep(cache, b, 8, 8);  // larger than the whole budget
    EXPECT_EQ(cache.find(b), nullptr);
    EXPECT_EQ(cache.size(), 2u) << "a picture that cannot fit drops nothing";

    cache.clear();
    EXPECT_EQ(cache.find(a), nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
