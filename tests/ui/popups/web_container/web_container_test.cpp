/*
 * Drives the web page popup through the popup manager on a headless phone, stepping frames by hand
 * because the page's view gets its rectangle only after the pop-in. The fixture registers a small
 * "common" atlas for the close button, finds the popup as the first child of its own layer, and
 * raises the back key on the game bus. The tests check the layout, both ways of closing, and a
 * later showing without an address.
 */
#include "ui/popups/web_container/web_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../popup/popup_fixture.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::web_container {
namespace {

using common_lib::layer::layer_enum;
using ui::popup::gpu::popup_enums;

constexpr unsigned WEB = popup_enums::POPUP_WEB_CONTAINER;

class web_container_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        rt::asset_registry::main().add_atlas("common", common_atlas_with_close());
    }
    static std::shared_ptr<rt::texture_atlas> common_atlas_with_close() {
        // The one sprite is 52 by 52, and the expected button position and the tap point below
        // both rest on that size.
        return rt::texture_atlas::parse(ui_test::solid(64, 64), R"(<TextureAtlas>
            <SubTexture name="btn/btn_close" x="0" y="0" width="52" height="52"/></TextureAtlas>)");
    }
    std::shared_ptr<web_container> web() {
        auto holder = layer(layer_enum::LAYER_WEB_CONTAINER);
        // Null when the layer is empty or its first child is another type. A closed popup is still
        // found here, since closing hides it without taking it off the layer.
        return holder->num_children() ? std::dynamic_pointer_cast<web_container>(holder->child_at(0)) : nullptr;
    }
    void back() { logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN); }
};

TEST_F(web_container_test, frames_the_page_on_an_opaque_backdrop_and_places_the_view_once_popped_in) {
    ASSERT_TRUE(popups().show(WEB, "https://kolu.example/notice"));
    auto page = web();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->visible()) << "shows at once, nothing to load";
    EXPECT_EQ("https://kolu.example/notice", page->url());
    const auto& close = page->close_button();
    ASSERT_TRUE(close);
    EXPECT_DOUBLE_EQ(logic::enums::WIDTH - 52 - 10, close->x());
    EXPECT_DOUBLE_EQ(20, close->y());

    frames(20);
    EXPECT_FALSE(page->viewport()) << "not before the pop-in ends";
    frames(20);
    ASSERT_TRUE(page->viewport());
    // The viewport is in scaled pixels while the layout is in design units, so each expected value
    // is multiplied: margins of 20 at the sides and 100 above and below.
    const double px = logic::enums::RESOLUTION_RATIO;
    EXPECT_NEAR(20 * px, page->viewport()->x, 1e-6);
    EXPECT_NEAR(100 * px, page->viewport()->y, 1e-6);
    EXPECT_NEAR((logic::enums::WIDTH - 40) * px, page->viewport()->width, 1e-6);
    EXPECT_NEAR((logic::enums::HEIGHT - 200) * px, page->viewport()->height, 1e-6);
    EXPECT_DOUBLE_EQ(1, page->dark()->alpha());

    // Taps beside the page do not close it.
    phone_.app().tap(300, 600);
    EXPECT_TRUE(popups().is_show(WEB));
}

TEST_F(web_container_test, the_close_button_and_the_back_key_close_it_at_once_and_once) {
    for (bool by_back_key : {false, true}) {
        ASSERT_TRUE(popups().show(WEB, "https://kolu.example"));
        auto page = web();
        frames(40);
        // The tap lands on the button's centre: its left edge is WIDTH - 62 and its top 20, so
        // adding half of 52 gives WIDTH - 36 and 46.
        if (by_back_key) back();
        else phone_.app().tap(logic::enums::WIDTH - 36, 46);
        EXPECT_FALSE(page->visible()) << by_back_key;
        EXPECT_EQ("", page->url());
        EXPECT_FALSE(page->viewport());
        // A second close during the same showing, and the back key once hidden, do nothing.
        back();
        EXPECT_FALSE(page->visible());
        EXPECT_EQ(page, web()) << "kept for the next page";
    }

    // Shown again without an address: an empty page.
    ASSERT_TRUE(popups().show(WEB));
    frames(40);
    ASSERT_TRUE(web()->viewport());
    EXPECT_EQ("", web()->url());
}

}  // namespace
}  // namespace ui::popups::web_container
