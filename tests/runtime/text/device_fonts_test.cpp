#include "runtime/text/device_fonts.h"

#include <gtest/gtest.h>

#include "runtime/text/fonts.h"

namespace {

using rt::device_fonts;

TEST(device_fonts, the_systems_korean_and_chinese_faces_stand_in_for_the_phones_own) {
    rt::fonts registry;
    EXPECT_EQ(device_fonts::register_into(registry), 2) << "install-deps installs both system fonts";
    EXPECT_TRUE(registry.has(rt::fonts::NANUM_GOTHIC));
    EXPECT_TRUE(registry.has(rt::fonts::MINGLIU));
    // Offered, not read yet: nothing has changed for the text fields.
    const std::uint64_t offered = registry.generation();
    // A name the program asks for that nobody registered still draws.
    EXPECT_FALSE(registry.resolve("arial", 20, false).empty());
    EXPECT_GT(registry.generation(), offered) << "read on first use";
}

TEST(device_fonts, a_font_the_program_registers_later_replaces_the_offer) {
    rt::fonts registry;
    device_fonts::register_into(registry);
    const auto& standard = device_fonts::standard();
    // The Chinese face registered as the Korean name: the offer must not win.
    ASSERT_TRUE(registry.register_file(rt::fonts::NANUM_GOTHIC, standard.back().path));
    const std::uint64_t before = registry.generation();
    EXPECT_FALSE(registry.resolve(rt::fonts::NANUM_GOTHIC, 20, false).empty());
    // Only the other offer, mingliu, was read.
    EXPECT_EQ(registry.generation(), before + 1);
}

TEST(device_fonts, a_font_already_registered_keeps_its_name_and_missing_files_are_skipped) {
    rt::fonts registry;
    const auto& standard = device_fonts::standard();
    ASSERT_TRUE(registry.register_file("mingliu", standard.front().path));
    const std::uint64_t before = registry.generation();
    EXPECT_EQ(device_fonts::register_into(registry, {{"mingliu", standard.back().path, 0},
                                                     {"other", "/no/such/font.ttf", 0}}),
              0);
    EXPECT_EQ(registry.generation(), before) << "nothing was replaced";
    EXPECT_FALSE(registry.has("other"));
}

}  // namespace
