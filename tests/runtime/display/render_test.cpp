/*
 * Draws small display trees into a 100×100 headless bitmap and compares single pixels or counts
 * draw calls. A test builds its nodes, hangs them under the stage's gpu_root() and calls
 * scene::draw(), which renders one whole frame and returns the picture. Pixels read as red, green,
 * blue and alpha from the highest byte down. The movie clip test draws nothing and advances its
 * clip through a juggler.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/anim/juggler.h"
#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

struct scene {
    rt::headless_renderer renderer{100, 100};
    // Keeps to the renderer above, so the renderer has to be declared, and therefore built, first.
    rt::painter painter{renderer};
    std::shared_ptr<rt::stage> stage = rt::stage::create(100, 100);

    rt::bitmap draw() {
        // The clear colour has no alpha byte, but an untouched pixel reads back as opaque black,
        // 0x000000FF.
        painter.begin_frame(0x000000);
        stage->render_tree(painter);
        painter.end_frame();
        return renderer.pixels();
    }
};

// A 10×10 picture: left half red, right half green; top row band blue.
std::shared_ptr<rt::texture> halves() {
    rt::bitmap b(10, 10);
    // Rows 0 to 4 are red up to x 4 and green from x 5; rows 5 to 9 are blue across the full
    // width.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) b.set_pixel(x, y, y < 5 ? (x < 5 ? 0xFF0000FF : 0x00FF00FF) : 0x0000FFFF);
    return rt::texture::from_bitmap(b);
}

TEST(display_render, gauge_crops_from_the_left_and_from_the_bottom_without_squeezing) {
    scene s;
    auto left = std::make_shared<rt::gauge_image>(halves());
    // Smoothing would blend neighbouring colours when the picture is enlarged, and the exact
    // comparisons below could then fail.
    left->set_smoothing(rt::smoothing::none);
    left->set_scale(4);  // 40×40 at (0, 0)
    left->set_ratio(0.5);
    auto bottom = std::make_shared<rt::gauge_image>(halves(), rt::gauge_image::direction::from_bottom);
    bottom->set_smoothing(rt::smoothing::none);
    bottom->set_scale(4);
    bottom->set_position(50, 0);
    bottom->set_ratio(0.5);
    s.stage->gpu_root()->add_child(left);
    s.stage->gpu_root()->add_child(bottom);
    // At scale 4 a screen pixel maps to a quarter of its offset. On the left gauge, x 30 is column
    // 7, beyond the 5 columns kept by ratio 0.5. On the right one, y 5 is row 1, cropped, and y 30
    // is row 7, kept.
    rt::bitmap px = s.draw();
    EXPECT_EQ(0xFF0000FFu, px.pixel(5, 5));    // kept: left half at its place and size
    EXPECT_EQ(0x000000FFu, px.pixel(30, 5));   // cropped: the green half is gone
    EXPECT_EQ(0x0000FFFFu, px.pixel(5, 30));
    EXPECT_EQ(0x000000FFu, px.pixel(55, 5));   // from the bottom: the top half is gone
    EXPECT_EQ(0x0000FFFFu, px.pixel(55, 30));  // the bottom half stays where it was
}

TEST(display_render, grey_filter_on_a_subtree_turns_pure_red_grey) {
    scene s;
    auto group = std::make_shared<rt::container>();
    // Set on the parent, so the red child turns grey without a filter of its own.
    group->set_filter(rt::color_matrix_filter::grey());
    auto red = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(4, 4, 0xFF0000FF)));
    red->set_scale(5);
    group->add_child(red);
    s.stage->gpu_root()->add_child(group);
    // The 4×4 picture at scale 5 covers 20×20 pixels, so (10, 10) lies well inside it.
    std::uint32_t p = s.draw().pixel(10, 10);
    int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
    EXPECT_NEAR(57, r, 2);  // 0.2225 × 255
    // The grey channels must match exactly; the tolerance above is for rounding the weight of red.
    EXPECT_EQ(r, g);
    EXPECT_EQ(r, b);
}

TEST(display_render, five_hundred_images_of_one_atlas_in_draw_order_take_one_draw_call) {
    scene s;
    rt::bitmap sheet(32, 32, 0xFFFFFFFF);
    sheet.set_pixel(31, 31, 0x00000000);  // a sheet of one colour would be drawn as fills
    auto atlas = rt::texture_atlas::parse(rt::texture::from_bitmap(sheet),
                                          "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"16\" height=\"16\"/>"
                                          "<SubTexture name=\"b\" x=\"16\" y=\"0\" width=\"16\" height=\"16\"/></TextureAtlas>");
    ASSERT_TRUE(atlas);
    auto group = std::make_shared<rt::container>();
    for (int i = 0; i < 500; ++i) {
        // Neighbours alternate between two regions of the same sheet, so a change of region alone
        // must not end the batch.
        auto img = std::make_shared<rt::image>(atlas->get_texture(i % 2 ? "a" : "b"));
        // The integer division comes first, giving rows 10 pixels apart. The last image, 499,
        // lands at (49, 50), so all 500 start inside the stage.
        img->set_position(i % 90, i / 90 * 10);
        group->add_child(img);
    }
    s.stage->gpu_root()->add_child(group);
    s.draw();
    EXPECT_EQ(1, s.renderer.draw_calls());
    // A picture of another texture in the middle splits the run: never reordered.
    auto other = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(2, 2, 0xFF0000FF)));
    group->add_child_at(other, 250);
    s.draw();
    // 250 atlas images, the other picture and 250 more atlas images make three runs. The single
    // call of the first draw is not added, so the count is per frame.
    EXPECT_EQ(3, s.renderer.draw_calls());
}

TEST(display_render, atlas_lookups_by_prefix_go_in_name_order_and_trimmed_frames_keep_their_place) {
    auto atlas = rt::texture_atlas::parse(
        rt::texture::from_bitmap(rt::bitmap(20, 20, 0xFF0000FF)),
        "<TextureAtlas><SubTexture name=\"tile/idle_02\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
        "<SubTexture name=\"tile/idle_01\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/>"
        "<SubTexture name=\"tile/hover_01\" x=\"8\" y=\"0\" width=\"4\" height=\"4\"/>"
        "<SubTexture name=\"trim\" x=\"0\" y=\"10\" width=\"5\" height=\"5\" frameX=\"-3\" frameY=\"-2\" "
        "frameWidth=\"10\" frameHeight=\"10\"/></TextureAtlas>");
    ASSERT_TRUE(atlas);
    // The sheet lists idle_02 first, so this order comes from sorting; hover_01 does not match the
    // prefix.
    EXPECT_EQ((std::vector<std::string>{"tile/idle_01", "tile/idle_02"}), atlas->get_names("tile/idle"));
    // A prefix is not a name: an exact lookup of it finds nothing.
    EXPECT_EQ(nullptr, atlas->get_texture("tile/idle"));
    auto trim = atlas->get_texture("trim");
    // The width is that of the 10×10 frame, not of the 5×5 region stored in the sheet. The
    // negative frameX and frameY move the region 3 right and 2 down, so it covers x 3 to 7 and y 2
    // to 6.
    EXPECT_EQ(10, trim->width());
    scene s;
    auto img = std::make_shared<rt::image>(trim);
    img->set_smoothing(rt::smoothing::none);
    s.stage->gpu_root()->add_child(img);
    rt::bitmap px = s.draw();
    EXPECT_EQ(0x000000FFu, px.pixel(1, 1));  // the trimmed margin
    EXPECT_EQ(0xFF0000FFu, px.pixel(4, 3));  // the stored region drawn at (3, 2)
    EXPECT_EQ(10, img->width());
}

TEST(display_render, movie_clip_plays_its_frames_and_completes_once) {
    std::vector<std::shared_ptr<rt::texture>> frames;
    for (std::uint32_t c : {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu}) frames.push_back(rt::texture::from_bitmap(rt::bitmap(2, 2, c)));
    // Ten frames a second give each picture 0.1 s and the whole clip 0.3 s. After 0.15 s it shows
    // frame 1; after 0.35 s it has passed the end, stays on frame 2 and has completed.
    auto clip = std::make_shared<rt::movie_clip>(frames, 10);
    clip->set_loop(false);
    int completed = 0;
    auto sub = clip->add_listener(rt::display_events::COMPLETE, [&](rt::event&) { ++completed; });
    rt::juggler j;
    j.add(clip);
    j.advance_sec(0.15);
    EXPECT_EQ(1, clip->current_frame());
    j.advance_sec(0.2);
    EXPECT_EQ(2, clip->current_frame());
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(clip->is_playing());
    // A further second past the end must not raise COMPLETE again.
    j.advance_sec(1);
    EXPECT_EQ(1, completed);
    // stop() also rewinds: the clip goes from its last frame back to 0.
    clip->stop();
    EXPECT_EQ(0, clip->current_frame());
}

}  // namespace
