/*
 * Exercises the static builders, releasers and scale and position helpers of the GPU utility class
 * on a small test atlas and solid textures. The builder tests check what comes back and what lands
 * in the parent, and a refused build has to leave the parent empty. The releaser tests hand each
 * result back to its variable, because a releaser answers null and the variable then no longer
 * holds the released object. The touch tests need the fixture's screen, since they send presses
 * through it and count what the listeners hear.
 */
#include "ui/util/gpu/util.h"

#include <gtest/gtest.h>

#include "../../ui_fixture.h"
#include "logic/enums.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/touch_image.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace {

using logic::enums;
using ui::util::gpu::util;

class gpu_util_test : public ui_test::ui_fixture {};

// Each call spoils one required input: a missing atlas, an unknown texture name, a null texture,
// an empty bitmap or a missing callback. One parent serves them all, so the closing count of 0
// also catches a builder that attaches its object first and refuses afterwards.
TEST_F(gpu_util_test, builders_refuse_missing_inputs_and_leave_the_parent_alone) {
    auto parent = std::make_shared<rt::container>();
    auto atlas = ui_test::common_atlas();
    auto noop = [](rt::event&) {};
    EXPECT_FALSE(util::init_img(parent, nullptr, "btn/btn_type3"));
    EXPECT_FALSE(util::init_img(parent, atlas, "no/such"));
    EXPECT_FALSE(util::init_img_using_texture(parent, nullptr));
    EXPECT_FALSE(util::init_img_using_bitmap(parent, rt::bitmap()));
    EXPECT_FALSE(util::init_btn(parent, atlas, "btn/btn_type3", "", nullptr));
    EXPECT_FALSE(util::init_btn(parent, atlas, "no/such", "", noop));
    EXPECT_FALSE(util::init_text_btn(parent, nullptr, noop, "", 0, 0, 0, 0, 1, 1, 1, 0));
    EXPECT_FALSE(util::init_scale9_img(parent, nullptr, 0, 0, 10, 10, 1, 1, 2, 2));
    EXPECT_FALSE(util::init_scale9_btn(parent, nullptr, nullptr, nullptr, noop, 0, 0, 1, 1, 0, 0, 1, 1, nullptr));
    EXPECT_FALSE(util::make_list_bg(nullptr, 0, 0, 10, 10));
    EXPECT_EQ(0, parent->num_children());
}

TEST_F(gpu_util_test, images_are_placed_untouchable_unless_made_as_touch_images) {
    auto parent = std::make_shared<rt::container>();
    // This image only occupies the parent, so that index 0 asked for by the next image means going
    // in below an existing child. In an empty parent the index check would pass for an appended
    // image too.
    util::init_img_using_texture(parent, ui_test::solid(4, 4));
    auto plain = util::init_img(parent, ui_test::common_atlas(), "btn/btn_type3", 5, 6, 0);
    // The last argument asks for a touch_image, the kind that stays touchable. Code that wants
    // touches from an image has to pass it, as the touch phase test below does.
    auto touch = util::init_img_using_texture(parent, ui_test::solid(4, 4), 0, 0, -1, true);
    ASSERT_TRUE(plain && touch);
    EXPECT_EQ(0, parent->child_index(plain.get()));
    EXPECT_DOUBLE_EQ(5, plain->x());
    EXPECT_FALSE(plain->touchable());
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::util::gpu::touch_image>(touch));
    EXPECT_TRUE(touch->touchable());
}

TEST_F(gpu_util_test, buttons_take_a_down_texture_only_when_named) {
    auto atlas = ui_test::common_atlas();
    auto noop = [](rt::event&) {};
    auto without = util::init_btn(nullptr, atlas, "btn/btn_type3", "", noop);
    auto with = util::init_btn(nullptr, atlas, "btn/btn_type3", "btn/btn_type8", noop);
    // A down name the atlas lacks does not fail the build: the button comes back without a down
    // texture. Only a missing up texture, or a missing callback, makes init_btn return null.
    auto missing = util::init_btn(nullptr, atlas, "btn/btn_type3", "no/such", noop);
    ASSERT_TRUE(without && with && missing);
    EXPECT_FALSE(without->down_texture());
    EXPECT_TRUE(with->down_texture());
    EXPECT_FALSE(missing->down_texture());
}

TEST_F(gpu_util_test, text_fields_fall_back_to_verdana_and_take_no_touches) {
    // An empty font name selects Verdana, while a given name such as mingliu is passed through to
    // the field unchanged.
    auto field = util::init_text(nullptr, 1, 2, 100, 20, 18, 0x123456, "");
    EXPECT_EQ("Verdana", field->font_name());
    EXPECT_FALSE(field->touchable());
    EXPECT_EQ(0x123456u, field->color());
    EXPECT_EQ("mingliu", util::init_text(nullptr, 0, 0, 1, 1, 1, 0, "mingliu")->font_name());
}

TEST_F(gpu_util_test, fixed_text_buttons_need_the_common_atlas_and_double_their_inner_button) {
    auto noop = [](rt::event&) {};
    // This refusal has to be checked before the next line registers the atlas, because the fixed
    // types look their art up in the registry under the name "common" and take no atlas argument.
    EXPECT_FALSE(util::init_btn_type3(nullptr, 0, 0, "go", noop));
    rt::asset_registry::main().add_atlas("common", ui_test::common_atlas());
    auto type3 = util::init_btn_type3(nullptr, 10, 20, "go", noop);
    auto type8 = util::init_btn_type8(nullptr, 0, 0, "update", noop, 0x302921);
    ASSERT_TRUE(type3 && type8);
    // Only the inner button carries the scale of 2. The caption keeps scale 1, so its box width of
    // 221 is in undoubled coordinates and must not be halved along with the art.
    EXPECT_DOUBLE_EQ(2, type3->btn()->scale_x());
    EXPECT_DOUBLE_EQ(1, type3->text_field()->scale_x());
    EXPECT_EQ(0xF2D904u, type3->text_field()->color());
    EXPECT_DOUBLE_EQ(221, type3->text_field()->box_width());
    // Type 8 takes its caption colour from the caller, whereas type 3 was given none and showed
    // its own.
    EXPECT_EQ(0x302921u, type8->text_field()->color());
    EXPECT_TRUE(util::init_scale9_img_type1(nullptr, 0, 0, 100, 60));
    // With the same atlas registered type 1 builds and type 2 does not, so a caller has to be
    // ready for null even when the atlas is there.
    EXPECT_FALSE(util::init_scale9_img_type2(nullptr, 0, 0, 100, 60));
}

TEST_F(gpu_util_test, releasers_accept_null_and_a_second_call) {
    auto parent = std::make_shared<rt::container>();
    auto img = util::init_img_using_texture(parent, ui_test::solid(4, 4));
    auto field = util::init_text(parent, 0, 0, 1, 1, 1, 0, "");
    auto sprite = std::make_shared<rt::container>();
    parent->add_child(sprite);
    // Each variable is overwritten with the null the releaser returns, so the later calls on img,
    // field and sprite test the null path and not a second release of a live object.
    img = util::clear_img(img);
    field = util::clear_text(field);
    sprite = util::clear_sprite(sprite);
    EXPECT_EQ(0, parent->num_children());
    EXPECT_FALSE(util::clear_img(img));
    EXPECT_FALSE(util::clear_text(field));
    EXPECT_FALSE(util::clear_sprite(sprite));
    EXPECT_FALSE(util::clear_btn(nullptr));
    EXPECT_FALSE(util::clear_text_btn(nullptr));
    EXPECT_FALSE(util::clear_atlas(nullptr));
    EXPECT_FALSE(util::clear_texture(nullptr));
    EXPECT_FALSE(util::clear_filter(nullptr));
    EXPECT_FALSE(util::clear_scale9_img(nullptr));
    EXPECT_FALSE(util::clear_scale9_btn(nullptr));
}

TEST_F(gpu_util_test, an_image_released_without_its_texture_leaves_it_drawable) {
    auto texture = ui_test::solid(4, 4);
    auto first = util::init_img_using_texture(nullptr, texture);
    // With false the image goes but its texture stays usable, which is what a texture shared
    // between images needs. The second image is released with the default, and that disposes the
    // texture for every holder.
    util::clear_img(first, false);
    EXPECT_FALSE(texture->disposed());
    auto second = util::init_img_using_texture(nullptr, texture);
    util::clear_img(second);
    EXPECT_TRUE(texture->disposed());
}

TEST_F(gpu_util_test, scale_helpers) {
    auto obj = std::make_shared<rt::container>();
    // set_big_scale multiplies the current scale, so two calls give 1 * 2 * 2 = 4. set_big_scale2
    // sets the scale to 2 whatever it was, so it takes the 4 down to 2 and a repeat changes
    // nothing.
    util::set_big_scale(obj.get());
    util::set_big_scale(obj.get());
    EXPECT_DOUBLE_EQ(4, obj->scale_x());
    util::set_big_scale2(obj.get());
    util::set_big_scale2(obj.get());
    EXPECT_DOUBLE_EQ(2, obj->scale_y());
    EXPECT_FALSE(util::set_big_scale(nullptr));

    // The start-up ratios of a 1080-pixel-wide phone.
    enums::init_layout(1080, 1920, 1.0 / 60);
    // The calls above left the scale at 2, so it goes back to 1 before the ratio helpers are
    // measured.
    obj->set_scale(1);
    util::set_origin_scale3(obj.get());
    EXPECT_NEAR(1, obj->scale_x(), 1e-12);
    util::set_origin_scale(obj.get(), enums::RESOLUTION_RATIO_NORMAL);
    EXPECT_NEAR(1.536, obj->scale_y(), 1e-12);
    // The same ratio applies to positions as to scales: 100 * 1.536 = 153.6. Using one ratio for
    // both keeps scaled art and its offsets together.
    EXPECT_NEAR(153.6, util::convert_pos_using_ratio(100, enums::RESOLUTION_RATIO_NORMAL), 1e-9);
}

TEST_F(gpu_util_test, root_position_adds_the_offsets_of_every_ancestor) {
    auto outer = std::make_shared<rt::container>();
    auto inner = std::make_shared<rt::container>();
    auto leaf = std::make_shared<rt::container>();
    outer->set_position(10, 20);
    inner->set_position(5, 5);
    inner->set_scale(3);  // scales are not applied
    leaf->set_position(1, 1);
    outer->add_child(inner);
    inner->add_child(leaf);
    logic::util::position pos;
    util::get_root_pos(leaf.get(), pos);
    // x is 1 + 5 + 10 = 16 and y is 1 + 5 + 20 = 26. Applying the inner scale of 3 to the leaf's
    // offset would give 18 and 28 instead.
    EXPECT_DOUBLE_EQ(16, pos.x);
    EXPECT_DOUBLE_EQ(26, pos.y);
}

TEST_F(gpu_util_test, touch_began_is_told_apart_from_other_phases) {
    // The image covers 100 to 200 on both axes, so the press, the move and the release at 150 and
    // 160 all reach its listener. The three answers then differ by phase alone.
    auto img = util::init_img_using_texture(screen(), ui_test::solid(100, 100), 100, 100, -1, true);
    std::vector<bool> began;
    auto sub = img->add_listener(rt::display_events::TOUCH,
                                 [&](rt::event& in_e) { began.push_back(util::is_touch_began(&in_e, img.get())); });
    down(150, 150);
    move(160, 160);
    up(160, 160);
    EXPECT_EQ((std::vector<bool>{true, false, false}), began);
    EXPECT_FALSE(util::is_touch_began(nullptr, img.get()));
}

TEST_F(gpu_util_test, list_background_takes_touches_across_its_clipped_box) {
    auto box = util::make_list_bg(screen(), 100, 200, 300, 400);
    ASSERT_TRUE(box);
    int touches = 0;
    auto sub = box->add_listener(rt::display_events::TOUCH, [&](rt::event&) { ++touches; });
    // The box spans x 100 to 400 and y 200 to 600, so 390 is inside and 410 is outside. The inside
    // press and release each raise one event, which makes the expected 2.
    down(390, 590);
    up(390, 590);
    down(410, 590);  // outside the box
    up(410, 590);
    EXPECT_EQ(2, touches);
    ASSERT_EQ(1, box->num_children());
    // The box holds a single child stretched over its full width at an alpha of 0.01. It is
    // practically invisible, yet it gives the box a surface to be touched on where no list entry
    // lies.
    EXPECT_NEAR(0.01, box->child_at(0)->alpha(), 1e-9);
    EXPECT_DOUBLE_EQ(300, box->child_at(0)->width());
}

}  // namespace
