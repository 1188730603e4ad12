// The confirmation and the yes/no question as the player sees them over a
// screen: drawn headless with the shipped atlas and font, saved beside the
// build for a look, and checked at a few pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../common/common_popup_fixture.h"
#include "runtime/text/fonts.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/util.h"
#include "support/screenshot_file.h"

namespace ui::popups::common_confirm {
namespace {

namespace fs = std::filesystem;
using common::common_popup;
using common::common_popup_btn_data;
using common_lib::layer::layer_enum;

constexpr std::uint32_t SCREEN_RGB = 0x58B4E8;

struct rgb {
    int r, g, b;
};
rgb colour_at(const rt::bitmap& in_shot, double in_x, double in_y) {
    const std::uint32_t p = in_shot.pixel(static_cast<int>(in_x), static_cast<int>(in_y));
    return {static_cast<int>(p >> 24 & 0xFF), static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF)};
}

class common_confirm_screenshot_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        // A plain screen under the popups, so the overlay's darkening shows.
        auto backdrop = ui::util::gpu::util::init_img_using_texture(
            screen(), ui_test::solid(16, 16, SCREEN_RGB << 8 | 0xFF));
        backdrop->set_width(logic::enums::WIDTH);
        backdrop->set_height(logic::enums::HEIGHT);
    }

    // Saves the picture beside the build and checks the overlay and the panel.
    void check_shot(const rt::container& in_group, const rt::image& in_deco, const std::string& in_name) {
        frames(10);
        const rt::bitmap shot = phone_.app().screenshot();
        kolu_test::save_screenshot(shot, in_name);

        // Outside the panel: the screen, half covered by the dark overlay.
        const rgb dark = colour_at(shot, 8, 8);
        EXPECT_NEAR(((SCREEN_RGB >> 16 & 0xFF) + 0x2A) / 2, dark.r, 6);
        EXPECT_NEAR(((SCREEN_RGB >> 8 & 0xFF) + 0x27) / 2, dark.g, 6);
        EXPECT_NEAR(((SCREEN_RGB & 0xFF) + 0x23) / 2, dark.b, 6);

        // The panel stands in the middle of the screen, and its inside is light.
        // The guide on its top edge lies outside the panel.
        rt::rect panel = in_group.bounds_in(&phone_.app().stage());
        const double rise = -in_deco.y() * shot.width() / logic::enums::WIDTH;
        panel.y += rise;
        panel.height -= rise;
        EXPECT_NEAR(shot.width() / 2.0, panel.x + panel.width / 2, 2);
        EXPECT_NEAR(shot.height() / 2.0, panel.y + panel.height / 2, 60);
        const rgb inside = colour_at(shot, panel.x + panel.width * 0.06, panel.y + panel.height * 0.5);
        EXPECT_GT(inside.r + inside.g + inside.b, 3 * 200) << "the frame's face";
    }
};

// Neither popup has a title, so what crowns the panel asks for no words: the
// guide figure standing on the top edge, not an empty title plate.
TEST_F(common_confirm_screenshot_test, the_guide_stands_on_the_top_edge_of_both_popups) {
    popups().show_common_confirm_popup(text(logic::lang::lang_enum::TXT_CONFIRM), "루비 10개를 사용할까요?", [] {});
    ASSERT_TRUE(confirm_shown());
    popups().show_common_popup("게임을 종료할까요?", {std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, nullptr)});
    ASSERT_TRUE(message_shown());
    for (const std::shared_ptr<rt::image>& deco : {confirm_popup()->deco(), message_popup()->deco()}) {
        ASSERT_TRUE(deco);
        // Its feet are on the rim, the rest of it above the panel.
        EXPECT_LT(deco->y(), -deco->height() / 2);
        EXPECT_GT(deco->y() + deco->height(), 0);
        EXPECT_LE(deco->y() + deco->height(), common::common_popup_look::DECO_FEET_OVER_RIM);
        // A figure, not a plate: about as tall as wide, and much of its
        // picture (trimmed or not) left clear around the figure.
        EXPECT_LE(deco->width(), deco->height() * 1.5);
        const auto& picture = *deco->get_texture();
        const rt::bitmap& sheet = picture.source()->pixels();
        const int x0 = static_cast<int>(picture.region().x), y0 = static_cast<int>(picture.region().y);
        const int w = static_cast<int>(picture.region().width), h = static_cast<int>(picture.region().height);
        int covered = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((sheet.pixel(x0 + x, y0 + y) & 0xFF) > 128) ++covered;
        EXPECT_LT(covered, picture.width() * picture.height() * 0.7) << "the picture is filled like a plate";
    }
}

TEST_F(common_confirm_screenshot_test, the_confirmation_over_a_screen) {
    popups().show_common_confirm_popup(text(logic::lang::lang_enum::TXT_CONFIRM), "루비 10개를 사용할까요?", [] {});
    ASSERT_TRUE(confirm_shown());
    check_shot(*confirm_popup()->group(), *confirm_popup()->deco(), "common_confirm.png");
}

TEST_F(common_confirm_screenshot_test, the_yes_no_question_over_a_screen) {
    popups().show_common_popup("게임을 종료할까요?", {std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, nullptr),
                                                  std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, nullptr)});
    ASSERT_TRUE(message_shown());
    check_shot(*message_popup()->group(), *message_popup()->deco(), "common_popup.png");
}

}  // namespace
}  // namespace ui::popups::common_confirm
