// The survival score breakdown (popup 31) through the popup manager on its
// built atlas: every figure with thousands separators except the level's,
// the distance in rows with its "m", the bonus share, and a second show
// refilled with the figures it is given.
#include "ui/popups/survival_result_detail/survival_result_detail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "runtime/display/asset_registry.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::survival_result_detail {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using detail = survival_result_detail;

// Drives the popup from the outside: raw numbers go in through the manager's show, and the texts
// are read back by the same payload keys. The popup is looked up on its layer at each call, so a
// test sees whichever instance is there at that moment.
class survival_result_detail_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        survival_result_detail::install();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/survival_result_detail/survival_result_detail.xml",
                           "images/popups/survival_result_detail/survival_result_detail.png"});
        art.register_atlas("common");
    }
    // The popup stays with the manager after it hides, so it has to be removed by hand, and this
    // is done while its atlas is still registered and before the base fixture goes.
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL);
        rt::asset_registry::main().remove_atlas("common");
        common_popup_fixture::TearDown();
    }
    std::shared_ptr<detail> breakdown() { return on_layer<detail>(common_lib::layer::layer_enum::LAYER_POPUP); }
    // Gold, distance and level vary, the rest is fixed. The two other gold figures are derived
    // from in_gold: 1000 gives a total of 1,100 and a bonus of 100, while 0 makes all three zero.
    static rt::payload figures(double in_gold, double in_dist, std::int64_t in_level) {
        rt::payload out;
        out.set(detail::KEY_TOTAL_GOLD, in_gold * 1.1);
        out.set(detail::KEY_GOLD, in_gold);
        out.set(detail::KEY_GOLD_BONUS, in_gold * 0.1);
        // The fraction tells cutting from rounding: 12345.6 has to read 12,345, where rounding
        // would give 12,346.
        out.set(detail::KEY_COMBO_SCORE, 12345.6);
        out.set(detail::KEY_COMBO_MAX, 42);
        out.set(detail::KEY_TILE_SCORE, 4000);
        out.set(detail::KEY_TILE_SCORE_MATCH_3, 1000);
        out.set(detail::KEY_TILE_SCORE_MATCH_4, 1000);
        out.set(detail::KEY_TILE_SCORE_MATCH_5, 1000);
        out.set(detail::KEY_TILE_SCORE_MATCH_3X3, 1000);
        out.set(detail::KEY_DIST_SCORE, 2468);
        out.set(detail::KEY_DIST, in_dist);
        out.set(detail::KEY_SURVIVAL_LEVEL, in_level);
        out.set(detail::KEY_TOTAL_SCORE, 603);
        out.set(detail::KEY_SCORE_BONUS, 100);
        return out;
    }
    // Dereferences the popup unchecked, so it may be called only after until_shown has succeeded.
    std::string value(const char* in_key) { return breakdown()->value_of(in_key)->text(); }
};

TEST_F(survival_result_detail_test, every_figure_is_written_with_separators_but_the_levels) {
    EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL, figures(1000, 1234, 3)));
    ASSERT_TRUE(until_shown<detail>([this] { return breakdown(); }));
    EXPECT_EQ("1,100", value(detail::KEY_TOTAL_GOLD));
    EXPECT_EQ("1,000", value(detail::KEY_GOLD));
    EXPECT_EQ("100", value(detail::KEY_GOLD_BONUS));
    EXPECT_EQ("12,345", value(detail::KEY_COMBO_SCORE));
    EXPECT_EQ("42", value(detail::KEY_COMBO_MAX));
    EXPECT_EQ("4,000", value(detail::KEY_TILE_SCORE));
    EXPECT_EQ("2,468", value(detail::KEY_DIST_SCORE));
    EXPECT_EQ("1,234m", value(detail::KEY_DIST)) << "here the rows have a separator";
    EXPECT_EQ("x3", value(detail::KEY_SURVIVAL_LEVEL));
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_GAME_LV), {"3"}),
              breakdown()->level_line()->text());
    EXPECT_EQ("603", value(detail::KEY_TOTAL_SCORE));
    EXPECT_EQ("(+100)", breakdown()->bonus_line()->text());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_result_detail.png");

    // Kept while hidden, refilled by the next show; no gold shows zeros.
    auto first = breakdown();
    tap_on(*first->confirm_button());
    // The second show has to meet a hidden popup, not one still closing, or it would not test the
    // refill after a hide.
    ASSERT_TRUE(frames_until([this] { return !popups().is_show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL); }));
    EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL, figures(0, 5, 1)));
    ASSERT_TRUE(until_shown<detail>([this] { return breakdown(); }));
    // first still owns the old popup, so its address cannot have been reused and equal pointers
    // prove that the same instance came back.
    EXPECT_EQ(first, breakdown());
    // These keys held 1,100, 1,000 and 100 in the first show, so a zero also proves that no old
    // text is left.
    for (const char* key : {detail::KEY_TOTAL_GOLD, detail::KEY_GOLD, detail::KEY_GOLD_BONUS}) EXPECT_EQ("0", value(key));
    EXPECT_EQ("x1", value(detail::KEY_SURVIVAL_LEVEL));
}

}  // namespace
}  // namespace ui::popups::survival_result_detail
