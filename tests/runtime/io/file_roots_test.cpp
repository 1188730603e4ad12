/*
 * Checks how the storage and cache folders are worked out from the environment and the application
 * name, and that folders set by hand take precedence. The tests set the variables first and then
 * build the roots they question.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/io/file_roots.h"

namespace {

// Each test case runs in its own process, so changing the environment here
// touches no other test.
TEST(file_roots, follow_the_xdg_homes_and_the_application_name) {
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    rt::file_roots roots;
    // No name has been set yet, so the default "kolu" is the last part of both paths.
    EXPECT_EQ(std::filesystem::path("/xdg/data/kolu"), roots.storage_dir());
    EXPECT_EQ(std::filesystem::path("/xdg/cache/kolu"), roots.cache_dir());

    EXPECT_TRUE(roots.set_application_name("kolu_test"));
    EXPECT_EQ(std::filesystem::path("/xdg/data/kolu_test"), roots.storage_dir());
    EXPECT_EQ(std::filesystem::path("/xdg/cache/kolu_test"), roots.cache_dir());
    // A refused name changes nothing: the earlier one stays in force.
    EXPECT_FALSE(roots.set_application_name("../elsewhere"));
    EXPECT_EQ("kolu_test", roots.application_name());
}

TEST(file_roots, fall_back_to_home_when_xdg_is_unset_or_relative) {
    ::setenv("HOME", "/home/player", 1);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    rt::file_roots roots;
    EXPECT_EQ(std::filesystem::path("/home/player/.local/share/kolu"), roots.storage_dir());
    // A relative XDG value is treated as if it were unset, so the cache lands under HOME and not
    // below the working directory.
    EXPECT_EQ(std::filesystem::path("/home/player/.cache/kolu"), roots.cache_dir());
}

TEST(file_roots, setters_override_every_root) {
    rt::file_roots roots;
    // The program's own folder: where this test binary lives.
    EXPECT_TRUE(std::filesystem::exists(roots.application_dir() / "test_rt_io"));

    roots.set_application_dir("/app");
    roots.set_storage_dir("/store");
    roots.set_cache_dir("/cache");
    // The name normally forms the end of both paths; set last, it must not disturb folders given
    // explicitly.
    roots.set_application_name("other");
    EXPECT_EQ(std::filesystem::path("/app"), roots.application_dir());
    EXPECT_EQ(std::filesystem::path("/store"), roots.storage_dir());
    EXPECT_EQ(std::filesystem::path("/cache"), roots.cache_dir());
}

}  // namespace
