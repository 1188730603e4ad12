/*
 * Checks the small price and promotion frames: the tag, the bonus badge, the cost box and the
 * larger message badge. register_outgame() puts a made-up atlas into the global asset registry,
 * and the frames built afterwards find their pictures there by name. The fixture does this in its
 * constructor, before each of its cases builds a frame. The two cases on plain TEST set up for
 * themselves, one to go without the atlas and one to add a running app with a stage for hit
 * testing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/util/util.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture_atlas.h"
#include "support/app/stepped_app.h"
#include "support/resource_dirs.h"
#include "ui/sale_frame/sale_cost.h"
#include "ui/sale_frame/sale_msg.h"
#include "ui/sale_frame/sale_msg2.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/util/gpu/touch_image.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace sale_frame_cases {
namespace {

using namespace ui::sale_frame;

// An "outgame" atlas holding every picture of the sale frames but the tag "best".
void register_outgame() {
    // The pictures sit side by side, each 10 wide: the first at x 0, the sixth at x 50. After the
    // loop x is 60, which is also the width given to the bitmap, so a name added to the list
    // widens the sheet with it.
    std::string xml = "<TextureAtlas>";
    int x = 0;
    for (const char* name : {"item_sale/tag/sale", "item_sale/tag/hot", "item_sale/tag/bonus", "item_sale/sale_price_bg",
                             "item_sale/msg_yellow", "item_sale/msg"}) {
        xml += "<SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"10\" height=\"10\"/>";
        x += 10;
    }
    xml += "</TextureAtlas>";
    rt::asset_registry::main().add_atlas(
        "outgame", rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap(x, 10, 0xFFFFFFFF)), xml));
}

struct sale_frame_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    sale_frame_test() { register_outgame(); }
};

// set_tag() returns whether the type has a picture. A refused type hides the tag at once, while an
// accepted one sets the texture and leaves a hidden tag hidden until show().
TEST_F(sale_frame_test, a_tag_shows_the_label_of_its_type_and_hides_for_any_other) {
    sale_tag tag;
    EXPECT_FALSE(tag.touchable());
    EXPECT_FALSE(tag.set_tag(sale_tag::TYPE_NONE));
    EXPECT_FALSE(tag.visible());
    EXPECT_EQ(tag.tag_img(), nullptr);

    EXPECT_TRUE(tag.set_tag(sale_tag::TYPE_HOT));
    ASSERT_NE(tag.tag_img(), nullptr);
    EXPECT_FALSE(tag.visible()) << "visibility is left for show()";
    EXPECT_EQ(tag.tag_img()->get_texture(), rt::asset_registry::main().get_atlas("outgame")->get_texture("item_sale/tag/hot"));
    tag.show();
    EXPECT_TRUE(tag.visible());

    EXPECT_TRUE(tag.set_tag(sale_tag::TYPE_SALE));
    EXPECT_EQ(tag.tag_img()->get_texture(), rt::asset_registry::main().get_atlas("outgame")->get_texture("item_sale/tag/sale"));
    EXPECT_EQ(tag.num_children(), 1) << "one image, its texture swapped";
    // show() runs before each refusal, because a tag still hidden from the round before would pass
    // the visibility check without set_tag() having done anything.
    for (unsigned refused : {sale_tag::TYPE_BEST /* missing from the atlas */, 5u, 99u}) {
        tag.show();
        EXPECT_FALSE(tag.set_tag(refused)) << refused;
        EXPECT_FALSE(tag.visible()) << refused;
    }
    tag.clear();
    EXPECT_EQ(tag.num_children(), 0);
}

// An active bonus wins over the showing value, and a bonus of 0 counts as not active. So {percent,
// 0} with 20000 falls through to the showing value, and with 0 the badge hides and set_info()
// returns false.
TEST_F(sale_frame_test, the_bonus_badge_reads_the_active_bonus_or_the_showing_value) {
    struct row {
        const char* name;
        bool has_bonus;
        sale_bonus bonus;
        double showing;
        bool shows;
        std::string text;
    };
    const row rows[] = {
        {"percent bonus", true, {sale_bonus::ADD_TYPE_PERCENT, 10}, 0, true, "+10%"},
        {"count bonus", true, {sale_bonus::ADD_TYPE_COUNT, 3}, 0, true, "+3"},
        {"bonus beats the showing value", true, {sale_bonus::ADD_TYPE_PERCENT, 5}, 7, true, "+5%"},
        {"no active bonus, showing value", true, {sale_bonus::ADD_TYPE_PERCENT, 0}, 20000, true,
         "+" + logic::util::util::convert_num(20000)},
        {"no price, showing value", false, {}, 15, true, "+15"},
        {"nothing to show", true, {sale_bonus::ADD_TYPE_PERCENT, 0}, 0, false, ""},
        {"no price, nothing to show", false, {}, 0, false, ""},
    };
    for (const row& r : rows) {
        // A fresh badge for each row keeps text and visibility from leaking into the next one.
        sale_msg badge(true);
        EXPECT_EQ(badge.set_info(r.has_bonus ? &r.bonus : nullptr, r.showing), r.shows) << r.name;
        EXPECT_EQ(badge.visible(), r.shows) << r.name;
        if (r.shows) {
            EXPECT_EQ(badge.text_field()->text(), r.text) << r.name;
        }
    }
}

TEST_F(sale_frame_test, badges_lay_out_their_background_and_text_box) {
    sale_cost cost;
    cost.text("1,200");
    EXPECT_EQ(cost.text_field()->text(), "1,200");
    EXPECT_EQ(cost.text_field()->x(), 7);
    EXPECT_EQ(cost.text_field()->y(), 12);
    EXPECT_EQ(cost.bg()->x(), 0);
    sale_msg2 big(false);
    big.text("free");
    EXPECT_EQ(big.text_field()->x(), 10);
    EXPECT_EQ(big.text_field()->width(), 166);
    EXPECT_TRUE(cost.clear());
    EXPECT_EQ(cost.num_children(), 0);
}

// Without the fixture no atlas is registered here, so the background stays null while the text
// field is still built. Callers of bg() have to allow for null.
TEST(sale_frame_missing_atlas, a_badge_without_its_background_still_has_its_text) {
    kolu_test::resource_dirs dirs;
    sale_msg2 badge(false);
    EXPECT_EQ(badge.bg(), nullptr);
    ASSERT_NE(badge.text_field(), nullptr);
    badge.text("x");
    EXPECT_EQ(badge.text_field()->text(), "x");
}

TEST(sale_frame_touch, only_a_touchable_badge_takes_touches_on_its_background) {
    kolu_test::resource_dirs dirs;
    kolu_test::stepped_app app;
    register_outgame();
    auto touchable = std::make_shared<sale_msg>(true);
    auto plain = std::make_shared<sale_msg>(false);
    // Moved to x 200 so the two badges don't overlap: the point (5, 5) falls on the touchable one
    // and (205, 5) lies 5 into the plain one, which lets the touch through to nothing.
    plain->set_x(200);
    app.stage().gpu_root()->add_child(touchable);
    app.stage().gpu_root()->add_child(plain);
    EXPECT_NE(std::dynamic_pointer_cast<ui::util::gpu::touch_image>(touchable->bg()), nullptr);
    EXPECT_TRUE(touchable->touchable());
    EXPECT_FALSE(plain->touchable());
    EXPECT_EQ(app.stage().hit_test({5, 5}), touchable->bg().get());
    EXPECT_EQ(app.stage().hit_test({205, 5}), nullptr);
}

}  // namespace
}  // namespace sale_frame_cases
