/*
 * Checks that a file is replaced as a whole or not at all. Content goes to a temporary file beside
 * the target first, so the tests look at both paths: after a success the temporary one is gone,
 * and after a failure the old content is still there.
 */
#include <gtest/gtest.h>

#include "runtime/io/file_write.h"
#include "temp_dir.h"

namespace {

TEST(write_file, creates_missing_directories_and_replaces_the_old_file) {
    test_io::temp_dir dir;
    auto path = dir / "data/images/deep/a.bin";
    ASSERT_TRUE(rt::write_file(path, "first"));
    EXPECT_EQ("first", test_io::read_text(path));

    ASSERT_TRUE(rt::write_file(path, "second, longer"));
    EXPECT_EQ("second, longer", test_io::read_text(path));
    EXPECT_FALSE(std::filesystem::exists(rt::temporary_path_for(path)));
    EXPECT_TRUE(rt::sync_to_disk(path));

    // Empty content is a valid write: it leaves an empty file rather than the old text.
    ASSERT_TRUE(rt::write_file(path, ""));
    EXPECT_EQ("", test_io::read_text(path));
}

TEST(write_file, a_failed_write_reports_why_and_keeps_the_old_file) {
    test_io::temp_dir dir;
    auto path = dir / "version.json";
    ASSERT_TRUE(rt::write_file(path, "{\"version\":3}"));

    // The temporary file cannot be made: nothing may be replaced.
    std::filesystem::create_directory(rt::temporary_path_for(path));
    // A directory now occupies the temporary name, so the write fails before the target is
    // touched, and the error names that path.
    auto result = rt::write_file(path, "{\"version\":4}");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string::npos, result.error.find("version.json.tmp")) << result.error;
    EXPECT_EQ("{\"version\":3}", test_io::read_text(path));

    // A parent that is a file cannot become a directory.
    auto under_file = dir / "version.json/x";
    EXPECT_FALSE(rt::write_file(under_file, "x"));
}

TEST(write_file_in_pieces, puts_the_file_in_place_only_when_every_piece_was_made) {
    test_io::temp_dir dir;
    auto path = dir / "sound/bgm.mp3";
    ASSERT_TRUE(rt::write_file(path, "old"));
    // The span only points at the text, which is fine here because the pieces are string literals.
    auto piece = [](std::string_view in_text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size());
    };

    // A source that fails halfway leaves the old file and no temporary one.
    auto failed = rt::write_file_in_pieces(path, [&](const rt::piece_writer& in_write) {
        // The first piece is written before the source reports failure, so there is a partly
        // filled temporary file to clean up.
        return in_write(piece("new ")) && false;
    });
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ("old", test_io::read_text(path));
    EXPECT_FALSE(std::filesystem::exists(rt::temporary_path_for(path)));

    ASSERT_TRUE(rt::write_file_in_pieces(path, [&](const rt::piece_writer& in_write) {
        // An empty piece counts as a success; it neither ends the file nor stops the chain.
        return in_write(piece("new ")) && in_write(piece("")) && in_write(piece("music"));
    }));
    EXPECT_EQ("new music", test_io::read_text(path));
    EXPECT_FALSE(std::filesystem::exists(rt::temporary_path_for(path)));
}

}  // namespace
