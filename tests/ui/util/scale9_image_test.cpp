/*
 * Checks how a nine-cell image splits a texture along a grid and lays the pieces out to a
 * requested size. The tests build an image, then compare its cells' positions and sizes with boxes
 * worked out by hand for a 44 x 44 picture. The same expected panel is used for a plain texture, a
 * trimmed one and an image grown back from too small a size, so these three must agree exactly.
 */
#include "ui/util/scale9_image.h"

#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "ui/util/gpu/util.h"

namespace {

using ui::util::scale9_image;
using ui::util::gpu::util;

struct cell_box {
    double x, y, w, h;
};

cell_box box_of(const scale9_image& in_img, unsigned in_type) {
    const auto& c = in_img.cell(in_type);
    // An absent cell becomes a box of -1 values, which matches no expected box. The comparison
    // then fails with the cell number instead of dereferencing null.
    return c ? cell_box{c->x(), c->y(), c->width(), c->height()} : cell_box{-1, -1, -1, -1};
}

void expect_box(const scale9_image& in_img, unsigned in_type, cell_box in_want) {
    const cell_box got = box_of(in_img, in_type);
    EXPECT_DOUBLE_EQ(in_want.x, got.x) << "cell " << in_type;
    EXPECT_DOUBLE_EQ(in_want.y, got.y) << "cell " << in_type;
    EXPECT_DOUBLE_EQ(in_want.w, got.w) << "cell " << in_type;
    EXPECT_DOUBLE_EQ(in_want.h, got.h) << "cell " << in_type;
}

// The 44 x 44 panel with grid 15..29 laid out to 100 x 60, trimmed or not,
// gives the same nine cells.
void expect_panel_100_by_60(const scale9_image& in_img) {
    // The grid leaves fixed edges of 15 on the left and top and 44 - 29 = 15 on the right and
    // bottom. The stretched middle gets 100 - 30 = 70 across and 60 - 30 = 30 down, so the right
    // column starts at 85 and the bottom row at 45.
    expect_box(in_img, scale9_image::TYPE_TOP_LEFT, {0, 0, 15, 15});
    expect_box(in_img, scale9_image::TYPE_TOP_CENTER, {15, 0, 70, 15});
    expect_box(in_img, scale9_image::TYPE_TOP_RIGHT, {85, 0, 15, 15});
    expect_box(in_img, scale9_image::TYPE_MID_LEFT, {0, 15, 15, 30});
    expect_box(in_img, scale9_image::TYPE_MID_CENTER, {15, 15, 70, 30});
    expect_box(in_img, scale9_image::TYPE_MID_RIGHT, {85, 15, 15, 30});
    expect_box(in_img, scale9_image::TYPE_BTM_LEFT, {0, 45, 15, 15});
    expect_box(in_img, scale9_image::TYPE_BTM_CENTER, {15, 45, 70, 15});
    expect_box(in_img, scale9_image::TYPE_BTM_RIGHT, {85, 45, 15, 15});
}

TEST(scale9_image, untrimmed_texture_keeps_its_corners_at_any_size) {
    auto img = util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 100, 60, 15, 15, 29, 29);
    ASSERT_TRUE(img);
    expect_panel_100_by_60(*img);
    EXPECT_FALSE(img->touchable());
}

TEST(scale9_image, trimmed_texture_lines_up_as_the_untrimmed_picture) {
    // 40 x 40 stored pixels, 2 cut off on every side of a 44 x 44 picture.
    auto sheet = ui_test::solid(64, 64);
    // The negative offsets place the stored pixels 2 inside the full picture. The grid is still
    // given in full picture coordinates, so the first 15 units hold 15 - 2 = 13 stored pixels.
    auto trimmed = rt::texture::sub(sheet, {0, 0, 40, 40}, rt::rect{-2, -2, 44, 44});
    auto img = util::init_scale9_img(nullptr, trimmed, 0, 0, 100, 60, 15, 15, 29, 29);
    ASSERT_TRUE(img);
    expect_panel_100_by_60(*img);
    // The corner shows 13 x 13 stored pixels inside a 15 x 15 cell.
    EXPECT_DOUBLE_EQ(13, img->cell(scale9_image::TYPE_TOP_LEFT)->get_texture()->region().width);
}

TEST(scale9_image, grid_reaching_the_right_edge_has_no_right_column) {
    // The right grid line sits at 44, the picture's full width, so 44 - 44 = 0 is left for a right
    // column. The centre takes over its space: 100 - 15 = 85.
    auto img = util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 100, 60, 15, 15, 44, 29);
    ASSERT_TRUE(img);
    for (unsigned type : {scale9_image::TYPE_TOP_RIGHT, scale9_image::TYPE_MID_RIGHT, scale9_image::TYPE_BTM_RIGHT})
        EXPECT_FALSE(img->cell(type)) << type;
    expect_box(*img, scale9_image::TYPE_MID_CENTER, {15, 15, 85, 30});
}

TEST(scale9_image, sizes_below_the_fixed_edges_leave_the_stretched_cells_at_zero) {
    // The fixed edges need 30 in each direction, so the middle would come to 20 - 30 = -10 across
    // and 10 - 30 = -20 down. Both are held at 0.
    auto img = util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 20, 10, 15, 15, 29, 29);
    ASSERT_TRUE(img);
    const auto& centre = img->cell(scale9_image::TYPE_MID_CENTER);
    EXPECT_DOUBLE_EQ(0, centre->width());
    EXPECT_DOUBLE_EQ(0, centre->height());
    EXPECT_DOUBLE_EQ(0, img->cell(scale9_image::TYPE_TOP_CENTER)->width());
    // Growing again afterwards still lays the cells out.
    img->set_width(100);
    img->set_height(60);
    expect_panel_100_by_60(*img);
}

TEST(scale9_image, after_clear_sizes_change_nothing_and_a_second_clear_is_refused) {
    // The constructor takes the grid as position and size, so 14 is 29 - 15. init_scale9_img takes
    // the right and bottom lines themselves.
    auto img = std::make_shared<scale9_image>(ui_test::solid(44, 44), rt::rect{15, 15, 14, 14});
    EXPECT_TRUE(img->clear());
    EXPECT_EQ(0, img->num_children());
    img->set_width(200);
    img->set_height(200);
    img->set_smoothing("none");
    EXPECT_FALSE(img->clear());
    // The releaser still answers null for an image that was cleared already, so callers can assign
    // its result without asking first.
    EXPECT_EQ(nullptr, util::clear_scale9_img(img));
}

}  // namespace
