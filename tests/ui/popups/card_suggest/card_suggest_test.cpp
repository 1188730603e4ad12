// The card suggestion (62) as the world map's arrival link opens it: at
// most once a calendar day on the runtime's clock (the day it showed is
// stored, read again at the next start), with the text it was given; its
// confirm button opens the card shop with no pick, its close button only
// closes. The picture it leaves is for the eye.
#include <gtest/gtest.h>

#include "../card_equip/card_popups_fixture.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/enums.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"
#include "support/screenshot_file.h"
#include "ui/popups/card_suggest/card_suggest.h"

namespace ui::popups::card_suggest {
namespace {

using logic::lang::lang_enum;
using popup_enums = ui::popup::gpu::popup_enums;
constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;

class card_suggest_test : public ui_test::card_popups_fixture {
public:
    void SetUp() override {
        card_popups_fixture::SetUp();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/item_suggest/item_suggest.xml", "images/popups/item_suggest/item_suggest.png",
                           logic::enums::IMG_BASE_PATH + card_suggest::PICTURE});
        rt::loop::current().time().set_wall_ms(rt::from_local(2026, 11, 30, 10, 0));
        logic::game::save_data::getInstance().load();
        // Stage 30 cleared and a run played since.
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        stages.get_data(30)->set_level_info(30, 0);
        stages.get_data(30)->set_star(1);
        stages.set_recent_play_level(30);
    }
    std::shared_ptr<card_suggest> suggestion() {
        return on_layer<card_suggest>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    // The arrival link's check, over draws until one falls above the skip chance.
    bool check_with_a_good_draw() {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            rt::loop::current().rng().seed(seed);
            if (cards().check_show_suggest_popup_stage()) return true;
        }
        return false;
    }
    std::shared_ptr<card_suggest> opened() {
        until_shown<card_suggest>([this] { return suggestion(); });
        frames(40);
        return suggestion();
    }
};

TEST_F(card_suggest_test, it_shows_once_a_day_whichever_run_brings_it) {
    ASSERT_TRUE(check_with_a_good_draw());
    auto popup = opened();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_CARD_SUGGEST), popup->title()->text());
    EXPECT_EQ(text(lang_enum::TXT_CARD_SUGGEST_STAGE), popup->description()->text());
    EXPECT_TRUE(logic::game::save_data::getInstance().did_show_card_suggest_today());
    tap_on(*popup->close_button());
    frames_until([&] { return !suggestion(); });
    EXPECT_FALSE(check_with_a_good_draw()) << "shown today";
    logic::game::save_data::getInstance().load();
    EXPECT_FALSE(check_with_a_good_draw()) << "the stored day, read again";

    rt::loop::current().time().set_wall_ms(rt::loop::current().time().wall_ms() + DAY_MS);
    logic::game::save_data::getInstance().load();
    EXPECT_TRUE(check_with_a_good_draw()) << "a new day";
}

TEST_F(card_suggest_test, confirm_opens_the_card_shop_with_no_pick_and_the_backdrop_does_nothing) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_CARD_SUGGEST, rt::payload(text(lang_enum::TXT_CARD_SUGGEST_SURVIVAL))));
    auto popup = opened();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_CARD_SUGGEST_SURVIVAL), popup->description()->text());
    tap_outside();
    frames(40);
    EXPECT_TRUE(suggestion()) << "the backdrop does not close it";
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_suggest.png");
    tap_on(*popup->confirm_button());
    tap_on(*popup->confirm_button());
    auto shop = [&] { return this->shop(); };
    ASSERT_TRUE(frames_until([&] { return shop() && shop()->is_built(); }));
    EXPECT_EQ(-1, shop()->reserved_index()) << "no pick under way";
    EXPECT_TRUE(frames_until([&] { return !suggestion(); }));
}

}  // namespace
}  // namespace ui::popups::card_suggest
