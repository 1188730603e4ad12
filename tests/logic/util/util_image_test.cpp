/*
 * Checks the grey filter on a raw RGBA pixel and on an image, where it must take the place of the
 * filter already set.
 */
#include "logic/util/util_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "runtime/display/image.h"

namespace {

using logic::util::util_image;

TEST(util_image, the_grey_filter_turns_pure_red_into_its_luminance_share_and_keeps_alpha) {
    std::shared_ptr<rt::color_matrix_filter> grey = util_image::make_gray_filter_gpu();
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(util_image::make_gray_filter_gpu(), grey) << "each caller holds its own filter";
    std::array<std::uint8_t, 4> red{255, 0, 0, 200};
    grey->matrix().apply(red.data());
    // Red weighs 0.2225 in the grey, so 255 becomes about 56.7 in all three colours; the tolerance
    // of 1 allows for rounding to a byte.
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(red[channel], 0.2225 * 255, 1.0) << channel;
    EXPECT_EQ(red[3], 200);
}

TEST(util_image, set_gray_filter_makes_the_grey_the_only_filter) {
    auto picture = std::make_shared<rt::image>();
    // Starts from a darkening filter, so a grey that was added to it or left out would show.
    picture->set_filter(rt::color_matrix_filter::brightness(-0.35f));
    EXPECT_TRUE(util_image::set_gray_filter(picture));
    ASSERT_NE(picture->filter(), nullptr);
    EXPECT_EQ(picture->filter()->matrix(), rt::color_matrix::grey());
    EXPECT_FALSE(util_image::set_gray_filter(nullptr));
}

}  // namespace
