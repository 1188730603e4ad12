// The display tree drawn through the painter onto the headless backend.
#include <gtest/gtest.h>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

// The stage, the renderer and the frame are all 48×32, so positions in the tree can be read as
// output pixels in the checks below.
TEST(display_tree_render, images_of_one_atlas_batch_and_a_clip_or_a_filter_splits_them) {
    // A 2×1 atlas: red at x 0, green at x 1.
    rt::bitmap sheet(2, 1);
    sheet.set_pixel(0, 0, 0xFF0000FF);
    sheet.set_pixel(1, 0, 0x00FF00FF);
    auto atlas = rt::texture::from_bitmap(sheet);
    // Both sub-textures share the atlas's pixels. That is why the row of red, green and red still
    // makes a single draw call instead of one per colour change.
    auto red = rt::texture::sub(atlas, {0, 0, 1, 1});
    auto green = rt::texture::sub(atlas, {1, 0, 1, 1});
    auto picture = [](const std::shared_ptr<rt::texture>& in_t, double in_x, double in_y) {
        auto img = std::make_shared<rt::image>(in_t);
        // Each picture is one texel stretched to 8 pixels. Smoothing could mix in the neighbouring
        // atlas texel and spoil the exact colours expected below.
        img->set_smoothing("none");
        img->set_width(8);
        img->set_height(8);
        img->set_position(in_x, in_y);
        return img;
    };

    auto stage = rt::stage::create(48, 32);
    auto row = std::make_shared<rt::container>();
    row->set_position(4, 4);
    stage->gpu_root()->add_child(row);
    row->add_child(picture(red, 0, 0));
    row->add_child(picture(green, 8, 0));
    row->add_child(picture(red, 16, 0));
    auto list = std::make_shared<rt::container>();
    list->set_position(0, 16);
    // The clip is in the list's own coordinates. With the list at (0, 16) it shows output x 0..11
    // and y 16..23, so the second picture, at x 8..15, is cut after pixel 11.
    list->set_clip_rect(rt::rect{0, 0, 12, 8});
    stage->gpu_root()->add_child(list);
    list->add_child(picture(green, 0, 0));
    list->add_child(picture(green, 8, 0));  // half outside the clip
    auto disabled = picture(red, 32, 16);
    disabled->set_filter(rt::color_matrix_filter::grey());
    stage->gpu_root()->add_child(disabled);

    rt::headless_renderer out(48, 32);
    rt::painter p(out);
    p.begin_frame(0x000000);
    stage->render_tree(p);
    p.end_frame();

    EXPECT_EQ(out.draw_calls(), 3) << "the row, the clipped list, the grey picture";
    const rt::bitmap f = out.pixels();
    EXPECT_EQ(f.pixel(4, 4), 0xFF0000FFu);
    EXPECT_EQ(f.pixel(12, 11), 0x00FF00FFu);
    // The row starts at x 4 and holds three pictures of 8 pixels, so 4 + 24 = 28 is the first
    // background pixel.
    EXPECT_EQ(f.pixel(27, 4), 0xFF0000FFu);
    EXPECT_EQ(f.pixel(28, 4), 0x000000FFu);
    EXPECT_EQ(f.pixel(11, 20), 0x00FF00FFu) << "inside the clip";
    EXPECT_EQ(f.pixel(12, 20), 0x000000FFu) << "outside the clip";
    EXPECT_EQ(f.pixel(35, 20), 0x393939FFu) << "grey of red";
}

}  // namespace
