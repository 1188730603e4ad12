// The success form driven with a settled result, on the built art: the
// stars landing half a second apart after the panels pop in, the buttons
// and the popup queue let out once the stars and the gauge are done, and
// close, next and retry each acting once.
#include "stages/game/result/success/form_success.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../../ui/popups/levelup/levelup_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using logic::game::popup_queue;

// Runs the form on a stepped clock with a real settled result, and counts the events it raises for
// leaving and sharing. A test calls record() for the result first, then open() to show it, and
// then steps the time.
class form_success_test : public ui_test::levelup_fixture {
public:
    void SetUp() override {
        levelup_fixture::SetUp();
        art_.unpack(root_, {"images/field/result_success/result_success.xml",
                            "images/field/result_success/result_success.png",
                            "images/skeleton_anim/pet/lock_killer_front.pack",
                            "images/skeleton_anim/pet/cooking_front.pack",
                            "images/skeleton_anim/game_result/light2.pack",
                            "images/skeleton_anim/game_result/result_crown.pack",
                            "images/popups/share_stage/share_stage.xml", "images/popups/share_stage/share_stage.png"});
        // Counts the share events and keeps the payload of the last one, so a test can check both
        // that sharing happened once and what was shared.
        share_sub_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_SHARE,
                                                                       [this](rt::event& in_event) {
                                                                           ++shares_;
                                                                           shared_ = in_event.data["data"];
                                                                       });
        back_sub_ = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::BACK,
                                                                      [this](rt::event&) { ++backs_; });
    }
    void TearDown() override {
        // A test that never opened the form, or failed before doing so, leaves this pointer null.
        if (form_) {
            form_->clear();
            form_->remove_from_parent();
        }
        // The manager was given the address of stage_, a member of this fixture, so it has to let
        // go before the fixture is destroyed.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        levelup_fixture::TearDown();
    }

    // A first clear of a plain stage with the score reaching those stars.
    std::shared_ptr<logic::game::game_end_data> record(std::uint32_t in_stars) {
        // The three star thresholds are 10, 20 and 30 points; record() picks its score to fall
        // between them.
        EXPECT_TRUE(stage_.load(rt::json_value::parse(R"({"i": 105, "b": 0, "t": 2, "s1": 10, "s2": 20, "s3": 30})")));
        chapter_.load(rt::json_value::parse(R"({"o": 1})"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        // Starts the run over, so that record() can be called again without figures left from an
        // earlier result.
        run_.reset();
        EXPECT_TRUE(run_.set_stage_info(&stage_));
        EXPECT_TRUE(run_.set_level(0, &chapter_));
        // Lands five points above the wanted threshold: one star gives 15, two give 25 and three
        // give 35. The star count is checked below, so a change in the thresholds shows up here
        // and not in a later test.
        run_.set_score(10.0 * in_stars + 5);
        auto result = std::make_shared<logic::game::game_end_data>();
        EXPECT_TRUE(result->set_info(&run_));
        EXPECT_EQ(in_stars, result->star_count());
        return result;
    }
    // Shows the form with the result and waits until it has slid in.
    void open(const std::shared_ptr<logic::game::game_end_data>& in_record) {
        // The form goes on the popup layer before show() is called, and the wait ends only when it
        // is visible, built and its slide-in tween is back to 0. The times stepped by the tests
        // count from that moment.
        form_ = std::make_shared<form_success>();
        layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(form_);
        form_->show(rt::payload::object(in_record));
        ASSERT_TRUE(frames_until([this] { return form_->visible() && form_->is_built() && 0 == form_->tween_state(); }));
    }
    // Counts a star as landed when its image is touchable and its landing motion is over; a star
    // still on its way, or one that was not earned, does not count.
    int landed() const {
        int count = 0;
        for (const auto& star : form_->stars()->stars()) count += star->img_star()->touchable() && !star->is_landing() ? 1 : 0;
        return count;
    }

    std::shared_ptr<form_success> form_;
    // A counter rather than a flag, so that a second event from a double tap shows up as 2.
    int backs_ = 0;
    int shares_ = 0;
    rt::payload shared_;
    rt::subscription back_sub_;
    rt::subscription share_sub_;
    // The stage, chapter and run are members because they are handed on by address and have to
    // outlive the call to record().
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
    stages::game::game_data run_;
};

TEST_F(form_success_test, stars_land_half_a_second_apart_then_the_queue_and_the_buttons_come) {
    use_kind(popup_enums::POPUP_CHAPTER_CLEAR);
    // The entry is queued before the form opens, so the popup can stay away only because the form
    // holds the queue back.
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(1));
    open(record(3));
    EXPECT_TRUE(form_->is_first_star3_clear());
    // With three stars on a first clear the companion speaks of the heart, not of the best record
    // as it does after one star; the bonus heart checked at the end belongs to the same case.
    EXPECT_EQ(text(lang_enum::TXT_BUBBLE_MSG_HEART), form_->room_character()->bubble()->txt()->text());
    // The panels pop in for 0.3 s, 0.02 s apart; then the first star starts.
    phone_.step_ms(340);
    EXPECT_TRUE(form_->stat_panel()->visible());
    phone_.step_ms(310);
    EXPECT_EQ(1, landed());
    phone_.step_ms(500);
    EXPECT_EQ(2, landed());
    EXPECT_FALSE(form_->did_complete_ani());
    EXPECT_FALSE(form_->next_button()->visible());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_CHAPTER_CLEAR)) << "the queue waits for the stars";
    phone_.step_ms(500);
    EXPECT_EQ(3, landed());
    EXPECT_TRUE(form_->did_complete_ani()) << "no experience gained: the gauge had nothing to run";
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CHAPTER_CLEAR]) << "the queue was let out";
    // The buttons are not there at once when the stars and the gauge are done; this gives them
    // time to pop in.
    phone_.step_ms(400);
    EXPECT_TRUE(form_->retry_button()->visible());
    EXPECT_TRUE(form_->share_button()->visible()) << "a first three-star clear";
    EXPECT_TRUE(form_->next_button()->visible());
    EXPECT_TRUE(form_->next_button()->is_pulsing());
    EXPECT_TRUE(form_->room_character()->bonus_heart()->visible());
    popups().remove_item(popup_enums::POPUP_CHAPTER_CLEAR);
}

// A first clear is the best record so far: the companion says so, and no
// figure beside the score reads as a difference from a record there was
// not (the figure is the bonus share, shown only when there is one).
TEST_F(form_success_test, a_first_clear_says_it_is_the_best_beside_no_difference) {
    // One star is 15 points, enough to clear the stage but not to make it a three-star clear.
    open(record(1));
    EXPECT_EQ(text(lang_enum::TXT_BUBBLE_MSG_BEST), form_->room_character()->bubble()->txt()->text());
    EXPECT_EQ("", form_->stat_panel()->txt_score_bonus()->text()) << "no bonus worn: no figure";
}

TEST_F(form_success_test, the_gauge_over_a_level_up_holds_the_buttons_and_the_level_up_popup_comes_first) {
    // Two calls are needed: the first leaves 30 as the previous experience and the second makes 50
    // the present one. Level 3 runs from 24 to 44, so the gauge has to cross one level-up.
    ASSERT_TRUE(progress().set_exp(0, 30));
    ASSERT_TRUE(progress().set_exp(0, 50)) << "level 3 to 4: a level-up entry waits";
    open(record(1));
    EXPECT_FALSE(form_->share_button()->visible());
    EXPECT_EQ(text(lang_enum::TXT_BUBBLE_MSG_BEST), form_->room_character()->bubble()->txt()->text());
    // Long enough for the single star to land, but not for the gauge to end, so only the gauge can
    // be what holds the form back here.
    phone_.step_ms(1200);
    EXPECT_TRUE(form_->level_panel()->gauge()->is_playing());
    EXPECT_FALSE(form_->did_complete_ani()) << "the stars are down, the gauge still runs";
    // Crossing one level takes two legs of the gauge, each of 2 s at most, so 4 s more sees it
    // through to the end.
    phone_.step_ms(4000);
    EXPECT_TRUE(form_->did_complete_ani());
    EXPECT_EQ(text(lang_enum::TXT_LEVEL) + " 4", form_->level_panel()->txt_level()->text());
    EXPECT_TRUE(until_shown<ui::popups::levelup::levelup_character>(
        [this] { return on_layer<ui::popups::levelup::levelup_character>(common_lib::layer::layer_enum::LAYER_POPUP_TOP); }));
    phone_.step_ms(400);
    // One star does not earn the share button, even after the buttons have had their time to
    // appear.
    EXPECT_FALSE(form_->share_button()->visible());
}

TEST_F(form_success_test, close_raises_back_once) {
    open(record(2));
    // Two stars and the buttons are done well within this time, so the taps meet a settled form.
    phone_.step_ms(2500);
    tap_on(*form_->close_button());
    // The second tap comes while the form is on its way out and must not raise the event again.
    tap_on(*form_->close_button());
    frames(60);
    EXPECT_EQ(1, backs_);
    EXPECT_FALSE(form_->visible());
}

TEST_F(form_success_test, next_without_a_next_stage_tells_so_and_its_confirm_goes_to_the_map) {
    open(record(2));
    phone_.step_ms(2500);
    ASSERT_TRUE(form_->next_button()->visible());
    tap_on(*form_->next_button()->btn());
    // The repeated tap must not act a second time; a single confirmation below has to be enough to
    // leave.
    tap_on(*form_->next_button()->btn());
    ASSERT_TRUE(message_shown());
    // Nothing leaves for the map until the message is confirmed, so the count is still 0 with the
    // message up.
    EXPECT_EQ(0, backs_);
    confirm_message();
    frames(60);
    EXPECT_EQ(1, backs_);
    EXPECT_FALSE(form_->visible());
}

TEST_F(form_success_test, retry_leaves_for_the_start_information_unless_disabled) {
    open(record(2));
    phone_.step_ms(2500);
    ASSERT_TRUE(form_->retry_button()->enabled());
    tap_on(*form_->retry_button()->btn());
    frames(60);
    EXPECT_FALSE(form_->visible());
    // Retry closes the form just as close does, but must not raise the event that leads back to
    // the map.
    EXPECT_EQ(0, backs_);
}

TEST_F(form_success_test, share_makes_the_card_shares_it_once_and_drops_it) {
    open(record(3));
    phone_.step_ms(2600);
    ASSERT_TRUE(form_->share_button()->visible());
    tap_on(*form_->share_button()->btn());
    EXPECT_FALSE(form_->share_button()->visible()) << "one share per result";
    // The card is made by the tap itself, while the share event may come some frames later, hence
    // the wait that follows.
    ASSERT_TRUE(form_->share_card());
    ASSERT_TRUE(frames_until([this] { return 0 < shares_; }));
    EXPECT_EQ(3u, form_->share_card()->star_images().size());
    ASSERT_TRUE(form_->share_card()->cards());
    EXPECT_FALSE(form_->share_card()->cards()->need_show_shop_btn()) << "a shared picture leads nowhere";
    EXPECT_EQ(-1, form_->share_card()->cards()->slot1()->card_index());
    EXPECT_FALSE(form_->share_card()->visible()) << "hidden once shared";
    EXPECT_EQ(logic::event::event_manager::SHARE_DEFAULT_TEXT, shared_["str"].as_text()) << "the invitation line";
    EXPECT_EQ("", shared_["img_url"].as_text()) << "a capture of the card";
    EXPECT_LT(0, shared_["w"].as_real());
    EXPECT_LT(0, shared_["h"].as_real());
    // The card outlives the share event for a short while, hidden; 150 ms passes the 100 ms after
    // which it is let go.
    phone_.step_ms(150);
    EXPECT_FALSE(form_->share_card()) << "dropped 100 ms later";
    EXPECT_EQ(1, shares_);
}

TEST_F(form_success_test, as_a_player_sees_it) {
    open(record(3));
    ASSERT_TRUE(form_->title_plate());
    EXPECT_EQ(ui::util::gpu::util::common_texture(ui::dress_room::base_room::TITLE_PLATE_PLAIN),
              form_->title_plate()->get_texture())
        << "the stars stand on the plain plate, not on the dress room's word";
    // Two pictures are taken: one soon after the third star, one with everything at rest.
    phone_.step_ms(2600);
    kolu_test::save_screenshot(phone_.app().screenshot(), "form_success.png");
    ASSERT_TRUE(frames_until([this] { return form_->did_complete_ani(); }));
    phone_.step_ms(1500);
    kolu_test::save_screenshot(phone_.app().screenshot(), "form_success_settled.png");
}

}  // namespace
}  // namespace stages::game::result::success
