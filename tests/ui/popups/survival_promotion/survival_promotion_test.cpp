// The promotion notice (67) on the built art, which nothing in the game
// opens: a promotion in white and a relegation (also a league unchanged)
// in blue, the league it leads to, one close per show, and a player
// without a league for whom it closes at once.
#include "ui/popups/survival_promotion/survival_promotion.h"

#include <gtest/gtest.h>

#include "../register/register_art_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_reward/season_popups.h"

namespace ui::popups::survival_promotion {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;

// Shows the notice through the real popup manager and looks it up on the top layer, where it stays
// only until it has closed. Each test waits with shown() or gone() instead of counting frames,
// because opening and closing both take time.
class survival_promotion_test : public ui_test::register_art_fixture {
public:
    void SetUp() override {
        register_art_fixture::SetUp();
        // Registers the popup with the manager; without it, the show calls in the tests would have
        // nothing to open.
        survival_reward::season_popups::install();
        art_.unpack(root_, {"images/popups/survival_common_popup/survival_common_popup.xml",
                            "images/popups/survival_common_popup/survival_common_popup.png"});
    }
    // The notice is removed first, while the base fixture it is drawn on still stands.
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SURVIVAL_PROMOTION);
        register_art_fixture::TearDown();
    }
    std::shared_ptr<survival_promotion> on_top() { return on_layer<survival_promotion>(layer_enum::LAYER_POPUP_TOP); }
    // Visibility alone comes too early: tween_state() has to be back at 0 as well before the texts
    // are read and the button is tapped.
    bool shown() {
        return frames_until([this] {
            auto notice = on_top();
            return notice && notice->visible() && 0 == notice->tween_state();
        });
    }
    // Waits until the notice has left its layer, which is more than being invisible.
    bool gone() { return frames_until([this] { return !on_top(); }); }
    // The percentage is fixed at 12, the number the description is expected to repeat; only the
    // two leagues vary.
    static rt::payload record(std::int64_t in_current, std::int64_t in_new) {
        return rt::payload(
            rt::payload_record{{"total_percent", 12}, {"current_league", in_current}, {"new_league", in_new}});
    }

    ui_test::built_art art_;
};

TEST_F(survival_promotion_test, a_promotion_reads_white_and_a_relegation_or_the_same_league_blue) {
    struct league_case {
        std::int64_t new_league;
        bool up;
    };
    // Each case starts from league 3. A lower number is a better league, so 2 is a promotion and 4
    // a relegation, and staying in 3 is worded and coloured like a relegation.
    for (const auto& each : {league_case{2, true}, league_case{4, false}, league_case{3, false}}) {
        SCOPED_TRACE(each.new_league);
        popups().show(popup_enums::POPUP_SURVIVAL_PROMOTION, record(3, each.new_league));
        ASSERT_TRUE(shown());
        auto notice = on_top();
        EXPECT_EQ(each.up, notice->is_promotion());
        EXPECT_EQ(logic::lang::lang_format::fill(
                      text_of(lang_enum::TXT_SURVIVAL_PROMOTION_TARGET),
                      {"12", text_of(each.up ? lang_enum::TXT_SURVIVAL_CONDIDATE_UP : lang_enum::TXT_SURVIVAL_CONDIDATE_DOWN)}),
                  notice->desc()->text());
        EXPECT_EQ(each.up ? survival_promotion::UP_COLOR : survival_promotion::DOWN_COLOR, notice->desc()->color());
        EXPECT_EQ(text_of(each.up ? lang_enum::TXT_SURVIVAL_WILL_BE_UP : lang_enum::TXT_SURVIVAL_WILL_BE_DOWN),
                  notice->league_desc()->text());
        EXPECT_EQ(logic::survival::league::league_info_manager::getInstance().get_name(
                      static_cast<std::uint32_t>(each.new_league)),
                  notice->league_name()->text());
        // The second tap comes three frames later, when the notice is already closing, and must
        // not upset the close. The local pointer keeps the button alive for it. Once the notice is
        // gone, the next case can show it afresh.
        tap_on(*notice->confirm_button());
        frames(3);
        tap_on(*notice->confirm_button());
        EXPECT_TRUE(gone());
    }
}

// A current league of 0 stands for a player without one, whatever the new league says.
TEST_F(survival_promotion_test, without_a_league_it_closes_at_once) {
    popups().show(popup_enums::POPUP_SURVIVAL_PROMOTION, record(0, 2));
    // The result is left unchecked on purpose: the notice may close before a frame ever finds it
    // on the layer. What counts is that it is gone in the end.
    frames_until([this] { return nullptr != on_top(); });
    EXPECT_TRUE(gone());
}

}  // namespace
}  // namespace ui::popups::survival_promotion
