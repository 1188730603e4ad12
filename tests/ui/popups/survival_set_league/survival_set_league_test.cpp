// The league placement popup (47) through the popup manager on the built
// survival frame: what it says about the move between leagues, its badge,
// league 0 showing nothing, a show asked for before the frame is built, and
// the confirm acting once.
#include "ui/popups/survival_set_league/survival_set_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/survival/league/league_info_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::survival_set_league {
namespace {

using logic::lang::lang_enum;
using logic::lang::lang_format;
using ui::popup::gpu::popup_enums;

// Shows go through the popup manager with a record of two league numbers, and the expected texts
// are built from the same language table and league names that the game uses, so no wording is
// fixed here.
class survival_set_league_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        survival_set_league::install();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/survival_common_popup/survival_common_popup.xml",
                           "images/popups/survival_common_popup/survival_common_popup.png"});
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SURVIVAL_SET_LEAGUE);
        common_popup_fixture::TearDown();
    }
    std::shared_ptr<survival_set_league> placement() {
        return on_layer<survival_set_league>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    // The previous league may be 0, which leads to the refresh text instead of a comparison of the
    // two.
    static rt::payload leagues(std::int64_t in_current, std::int64_t in_prev) {
        return rt::payload(rt::payload_record{{"current_league", in_current}, {"prev_league", in_prev}});
    }
    static std::string line(std::uint32_t in_league) {
        return lang_format::fill(text(lang_enum::TXT_SURVIVAL_LEAGUE2),
                                 {logic::survival::league::league_info_manager::getInstance().get_name(in_league)});
    }
    // Puts a plain 170 by 170 PNG where the league table says the badge lies, under the test's
    // root. It has to run before the show, as the badge is loaded from that file. Its ASSERTs end
    // this helper alone, so the caller checks for fatal failures.
    void write_badge(std::uint32_t in_league) {
        const std::string file = logic::survival::league::league_info_manager::getInstance().get_filename(in_league);
        ASSERT_FALSE(file.empty());
        const std::filesystem::path path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        const auto png = rt::picture_encoder::png(rt::bitmap(170, 170, 0xFF3080E0));
        ASSERT_TRUE(png);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                     static_cast<std::streamsize>(png->size()));
    }
};

TEST_F(survival_set_league_test, the_description_follows_the_move_between_leagues) {
    struct row {
        std::uint32_t league, prev;
        std::string expected;
    };
    // A smaller number is a higher league. From 3 to 1 is a move up by 2 and from 2 to 5 a move
    // down by 3; the same league twice has its own text, and a previous 0 skips the comparison.
    const std::vector<row> rows = {
        {4, 0, text(lang_enum::TXT_SURVIVAL_REFRESH_DESC)},
        {3, 3, lang_format::fill(text(lang_enum::TXT_SURVIVAL_BATCH_RESULT1), {line(3)})},
        {1, 3, lang_format::fill(text(lang_enum::TXT_SURVIVAL_BATCH_RESULT2),
                                 {line(1), "2", text(lang_enum::TXT_SURVIVAL_DID_CONDIDATE_UP)})},
        {5, 2, lang_format::fill(text(lang_enum::TXT_SURVIVAL_BATCH_RESULT2),
                                 {line(5), "3", text(lang_enum::TXT_SURVIVAL_DID_CONDIDATE_DOWN)})},
    };
    // describe is static and needs no popup, so the texts are checked without a show.
    for (const row& one : rows) EXPECT_EQ(one.expected, survival_set_league::describe(one.league, one.prev));
}

// Asked for before its frame is built, it shows once built with the leagues
// of that request, its badge loaded from the league's file.
TEST_F(survival_set_league_test, a_first_show_waits_for_the_frame_and_shows_the_league_and_its_badge) {
    ASSERT_NO_FATAL_FAILURE(write_badge(2));
    EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, leagues(2, 0)));
    ASSERT_TRUE(until_shown<survival_set_league>([this] { return placement(); }));
    auto shown = placement();
    EXPECT_EQ(2u, shown->league());
    EXPECT_EQ(line(2), shown->league_line()->text());
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_REFRESH_DESC), shown->desc()->text());
    // The badge may arrive after the popup itself, so it is waited for before its width is read.
    ASSERT_TRUE(frames_until([&] { return nullptr != shown->badge(); }));
    EXPECT_DOUBLE_EQ(survival_set_league::BADGE_SIZE, shown->badge()->width());

    // A second show while open replaces the leagues and texts.
    popups().show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, leagues(1, 2));
    frames(2);
    // shown is the same object as before, which proves the refill happens in place.
    EXPECT_EQ(line(1), shown->league_line()->text());

    // The confirm acts once; the popup then goes.
    tap_on(*shown->confirm_button());
    // No frame is asked for between the two taps, so the second meets a popup whose confirm has
    // just been used.
    tap_on(*shown->confirm_button());
    // shown still owns the popup, so what ends here is its place on the layer, not the object.
    ASSERT_TRUE(frames_until([this] { return !placement(); }));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE));
}

TEST_F(survival_set_league_test, league_0_shows_nothing_and_the_popup_goes) {
    // An empty record carries no current_league, which counts as league 0. The show is still
    // accepted, and the popup goes by itself in the frames that follow.
    EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, rt::payload(rt::payload_record{})));
    frames(60);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE));
    EXPECT_EQ(nullptr, placement());
}

}  // namespace
}  // namespace ui::popups::survival_set_league
