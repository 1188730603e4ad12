/*
 * Drives a headless app frame by frame and checks the order of work within a frame, tweens on
 * nodes, what the two kinds of screenshot contain, and scripted input. A script is parsed into
 * commands, and a player then carries them out as frames advance, so its taps and typing reach the
 * display tree as a user's would. The node tweens run without being added to a juggler by the
 * tests. Script coordinates are design units, while the tree and the screenshots here are measured
 * in pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/anim/juggler.h"
#include "runtime/app/input_script.h"
#include "runtime/app/script_player.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"
#include "runtime/core/random.h"
#include "runtime/io/file_read.h"
#include "runtime/text/text_input.h"
#include "support/app/stepped_app.h"
#include "../text/text_fixture.h"

namespace {

// A single pixel stretched to the wanted size. Without smoothing the square keeps one flat colour,
// so the tests can compare its pixels exactly. The lowest byte of the colour is the alpha.
std::shared_ptr<rt::image> square(std::uint32_t rgba, double size) {
    auto img = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, rgba)));
    img->set_width(size);
    img->set_height(size);
    img->set_smoothing(rt::smoothing::none);
    return img;
}

TEST(app, frame_event_order_is_gpu_root_listeners_then_the_tree_then_the_juggler) {
    kolu_test::stepped_app t(200, 200);
    auto& root = t.stage().gpu_root();
    auto child = square(0xFFFFFFFF, 10);
    root->add_child(child);
    std::vector<std::string> order;
    auto a = root->add_listener(rt::display_events::ENTER_FRAME, [&](rt::event&) { order.push_back("root first"); });
    auto b = root->add_listener(rt::display_events::ENTER_FRAME, [&](rt::event&) { order.push_back("root second"); });
    auto c = child->add_listener(rt::display_events::ENTER_FRAME, [&](rt::event&) { order.push_back("child"); });
    // No property is animated; the tween is there only so that its update marks the juggler's turn
    // in the frame.
    auto tw = rt::tween_node(child, 1.0, rt::transition::linear);
    tw->on_update([&] { order.push_back("tween"); });
    t.frame();
    EXPECT_EQ((std::vector<std::string>{"root first", "root second", "child", "tween"}), order);
}

TEST(app, stepped_frames_move_tweens_on_time_and_drop_tweens_of_disposed_nodes) {
    kolu_test::stepped_app t(200, 200);
    auto img = square(0xFFFFFFFF, 10);
    t.stage().gpu_root()->add_child(img);
    rt::tween_node(img, 1.0, rt::transition::linear)->animate(rt::props::x(img), 100);
    t.step_ms(500);
    // Time passes in whole frames, so x need not be exactly 50. The tolerance of 2 units is 20 ms
    // of motion at 100 units a second. Once the run is over, the value is exact.
    EXPECT_NEAR(50, img->x(), 2);
    t.step_ms(600);
    EXPECT_DOUBLE_EQ(100, img->x());

    bool completed = false;
    rt::tween_node(img, 1.0)->animate(rt::props::y(img), 100).on_complete([&] { completed = true; });
    t.step_ms(100);
    // The test still holds img, so it is dispose() that ends the tween here, not the freeing of
    // the node. The following second would otherwise be enough to complete it.
    img->dispose();
    t.step_ms(1000);
    EXPECT_FALSE(completed);
}

TEST(app, stopped_rendering_skips_frames_but_tweens_go_on) {
    kolu_test::stepped_app t(200, 200);
    auto img = square(0xFFFFFFFF, 10);
    t.stage().gpu_root()->add_child(img);
    int frames = 0;
    auto s = img->add_listener(rt::display_events::ENTER_FRAME, [&](rt::event&) { ++frames; });
    rt::tween_node(img, 0.5, rt::transition::linear)->animate(rt::props::alpha(img), 0);
    t.app().stop_rendering();
    // Twice the length of the tween, so alpha reaches 0 although the node did not hear a single
    // frame event.
    t.step_ms(1000);
    EXPECT_EQ(0, frames);
    EXPECT_DOUBLE_EQ(0, img->alpha());
    t.app().start_rendering();
    t.frame();
    EXPECT_EQ(1, frames);
}

TEST(app, screenshot_shows_the_gpu_tree_with_known_pixels) {
    kolu_test::stepped_app t(100, 100);
    auto red = square(0xFF0000FF, 50);
    auto blue = square(0x0000FFFF, 20);
    blue->set_position(40, 40);
    t.stage().gpu_root()->add_child(red);
    t.stage().gpu_root()->add_child(blue);
    t.stage().classic_root()->add_child(square(0x00FF00FF, 100));  // not in the GPU screenshot
    rt::bitmap shot = t.app().screenshot();
    ASSERT_EQ(100, shot.width());
    EXPECT_EQ(0xFF0000FFu, shot.pixel(10, 10));
    // Both squares cover this point, blue reaching from 40 to 60 and red from 0 to 50; the one
    // added later is on top. At (80, 80) there is neither, only the opaque black background.
    EXPECT_EQ(0x0000FFFFu, shot.pixel(45, 45));
    EXPECT_EQ(0x000000FFu, shot.pixel(80, 80));
    // The cut-out has its own origin: its pixel (0, 0) is (40, 40) of the full picture, the corner
    // of the blue square.
    rt::bitmap part = t.app().screenshot(rt::rect{40, 40, 10, 10});
    EXPECT_EQ(10, part.width());
    EXPECT_EQ(0x0000FFFFu, part.pixel(0, 0));
    // This screenshot includes the classic tree, so the green square hides the black seen at the
    // same point above.
    EXPECT_EQ(0x00FF00FFu, t.screenshot().pixel(80, 80));
}

TEST(input_script, parses_every_command_and_reports_bad_lines) {
    std::string error;
    auto s = rt::input_script::parse(
        "wait 100\ntap 10 20\n# comment\ndrag 0 0 100 100 250\nhover 5 6\ntype 안녕 # kept\nback\nshot a.png\n"
        "jump 1\ntap 1\nquit\n",
        &error);
    // Eight commands remain of eleven lines: the comment is skipped, and the unknown jump and the
    // tap with one number are reported without ending the parse, so quit is still read. The
    // reported line numbers count the comment line too. In the text of type, a # is kept as it
    // stands.
    ASSERT_EQ(8u, s.commands().size());
    EXPECT_EQ(rt::script_command::kind::drag, s.commands()[2].what);
    EXPECT_EQ(250, s.commands()[2].args[4]);
    EXPECT_EQ("안녕 # kept", s.commands()[4].text);
    EXPECT_NE(std::string::npos, error.find("line 9"));
    EXPECT_NE(std::string::npos, error.find("line 10"));
}

TEST(input_script, plays_taps_and_drags_in_design_units_on_frames) {
    kolu_test::stepped_app t(384, 683);  // half the design width: 1 unit = 0.5 px
    auto target = square(0xFFFFFFFF, 100);
    t.stage().gpu_root()->add_child(target);
    std::vector<std::string> phases;
    auto s = target->add_listener(rt::display_events::TOUCH, [&](rt::event& e) {
        if (auto* touch = rt::get_touch(e, target.get())) {
            // Indexed by the numeric value of the phase, so the names must stay in the order of
            // the enumerators.
            static const char* names[] = {"began", "moved", "ended", "hover"};
            phases.push_back(names[int(touch->phase)]);
        }
    });
    rt::script_player player(t.app(), rt::input_script::parse("wait 50\ntap 100 100\ndrag 20 20 150 150 100\ntap 300 300\n"));
    // The limit of 20 frames, about 333 ms, turns a script that never finishes into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 20 && !player.finished(); ++i) player.advance(1000.0 / 60);
    EXPECT_TRUE(player.finished());
    // The number of moves depends on how the drag falls on the frames, so only the first events
    // and the last one are pinned. In pixels the drag goes from (10, 10) to (75, 75), inside the
    // 100 px target, and the last tap lands at (150, 150), outside it.
    ASSERT_GE(phases.size(), 5u);
    EXPECT_EQ("began", phases[0]);
    EXPECT_EQ("ended", phases[1]);
    EXPECT_EQ("began", phases[2]);
    EXPECT_EQ("moved", phases[3]);
    EXPECT_EQ("ended", phases.back());  // the drag's release; the last tap missed
}

// A script's shot is the screen as the player sees it: a text entry lies on
// the classic tree, above the GPU tree, and what is typed into it shows.
TEST(input_script, a_shot_shows_the_text_typed_into_an_entry_on_the_classic_tree) {
    text_test::register_debian_fonts();
    kolu_test::stepped_app t(384, 683);
    auto entry = std::make_shared<rt::text_input>(300, 50);
    entry->set_position(20, 20);
    entry->set_font_size(32);
    t.stage().classic_root()->add_child(entry);
    // The random part of the name keeps test runs that happen at the same time from writing to one
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kolu_script_shot_" + std::to_string(rt::random::entropy_u64()) + ".png");
    // (60, 80) in design units is (30, 40) in pixels, inside the entry.
    rt::script_player player(t.app(), rt::input_script::parse("tap 60 80\nwait 20\ntype 하나\nshot " + file.string() + "\n"));
    for (int i = 0; i < 20 && !player.finished(); ++i) player.advance(1000.0 / 60);
    ASSERT_TRUE(player.finished());
    EXPECT_EQ("하나", entry->text());
    const auto bytes = rt::read_file(file.string());
    // Removed before the checks, so a failing one does not leave the picture behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes);
    const rt::bitmap shot = rt::bitmap::decode(*bytes);
    ASSERT_EQ(384, shot.width());
    // Only the area of the entry is searched for ink, so anything drawn elsewhere cannot make the
    // check pass.
    const rt::rect ink = text_test::ink_bounds(shot, {20, 20, 300, 50});
    // Two syllables of 32 px and the caret after them.
    EXPECT_GT(ink.width, 50) << "the typed text is drawn in the shot";
    EXPECT_GT(ink.height, 15);
}

}  // namespace
