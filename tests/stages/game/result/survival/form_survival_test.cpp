// The survival result form driven with a finished survival run, on the
// built art: the record lines and the figures panel, the heroine's words
// about the rankings, the strip and the queued placement shown in their
// order, the three ways out (each acting once) and the score breakdown.
#include "stages/game/result/survival/form_survival.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../../ui/popups/levelup/levelup_fixture.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_end_data.h"
#include "logic/game/popup_queue.h"
#include "logic/survival/connect_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/ranking_info.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/run_record.h"
#include "stages/game/result/survival/ranking_reaction.h"
#include "stages/game/result/survival/record.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "support/app/stand_in_login.h"
#include "support/screenshot_file.h"
#include "ui/dress_room/bubble.h"
#include "ui/dress_room/character.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_result_detail/survival_result_detail.h"
#include "ui/popups/survival_set_league/survival_set_league.h"
#include "ui/ranking_survival/item.h"
#include "ui/ranking_survival/ranking_survival.h"

namespace stages::game::result::survival {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// The heroine's words and the crown and suggestion that go with them.
TEST(ranking_reaction_test, the_first_rule_that_holds_picks_the_words) {
    // Each row pairs the facts handed to the rule with the four answers it must give. The words,
    // the climb, the crown and the suggestion are checked apart, so a right text with a wrong
    // crown still fails.
    struct row {
        ranking_reaction::facts facts;
        std::int32_t text;
        std::int64_t climb;
        bool crown;
        bool suggest;
    };
    // The climb is a difference of ranks: 5 - 3 = 2 from the first pair in the first row, 9 - 7 =
    // 2 from the second pair in the second. Going from 2 down to 4 gives 0 and not -2. The four
    // rows with true and ranks of 1, 2 or 4 cover first place in both pairs, in either one and in
    // neither. A rank of 0 does not count as first place, and with false even four first places
    // bring no crown.
    const std::vector<row> rows = {
        {{3, 5, 0, 0, false}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG1, 2, false, false},
        {{3, 3, 7, 9, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG2, 2, false, false},
        {{1, 1, 1, 1, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG3, 0, true, true},
        {{2, 2, 1, 1, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG4, 0, true, true},
        {{1, 1, 4, 4, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG5, 0, true, true},
        {{2, 2, 4, 4, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG6, 0, false, true},
        {{1, 1, 1, 1, false}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG7, 0, false, true},
        {{0, 0, 0, 0, true}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG6, 0, false, true},  // no rows yet
        {{4, 2, 0, 0, false}, lang_enum::TXT_SURVIVAL_BUBBLE_MSG7, 0, false, true},  // went down
    };
    for (const auto& one : rows) {
        const auto got = ranking_reaction::of(one.facts);
        EXPECT_EQ(one.text, got.text) << one.facts.group_rank << "/" << one.facts.world_rank;
        EXPECT_EQ(one.climb, got.climb);
        EXPECT_EQ(one.crown, got.show_crown);
        EXPECT_EQ(one.suggest, got.suggest_card);
    }
}

// The form is driven here without a game screen: run() builds a finished run, open() shows it and
// settled() waits for the buttons. One form instance serves all the open() calls of a test, so a
// test that opens it repeatedly also checks that a closed form can be shown again.
class form_survival_test : public ui_test::levelup_fixture {
public:
    void SetUp() override {
        levelup_fixture::SetUp();
        art_.unpack(root_, {"images/field/survival_result/survival_result.xml",
                            "images/field/survival_result/survival_result.png",
                            "images/ranking_survival/ranking_survival.xml",
                            "images/ranking_survival/ranking_survival.png",
                            "images/popups/survival_result_detail/survival_result_detail.xml",
                            "images/popups/survival_result_detail/survival_result_detail.png",
                            "images/popups/survival_common_popup/survival_common_popup.xml",
                            "images/popups/survival_common_popup/survival_common_popup.png",
                            "images/skeleton_anim/worldmap/obj/worldmap_devu.pack",
                            "images/skeleton_anim/game_result/light2.pack"});
        ui::ranking_survival::ranking_survival::install();
        ui::popups::survival_result_detail::survival_result_detail::install();
        ui::popups::survival_set_league::survival_set_league::install();
        auto& bus = logic::game::game_bus::getInstance();
        back_sub_ = bus.add_listener(logic::EventIDManager::BACK, [this](rt::event&) { ++backs_; });
        // The flag is read inside the listener, at the moment the start event arrives. A form that
        // set it only after dispatching the event would leave the old value in the list and fail
        // the comparison.
        start_sub_ = bus.add_listener(logic::game::game_enum::EVENT_START, [this](rt::event&) {
            starts_.push_back(state::ready::state_ready_survival::getInstance().need_show_start_popup());
        });
        logic::user::user_data::getInstance().set_uid("me");
    }
    void TearDown() override {
        // A test that never calls open() leaves this null; the record lines test is one, as it
        // builds its own object and removes it itself.
        if (form_) {
            form_->clear();
            form_->remove_from_parent();
        }
        // These kinds are removed whether or not the test showed them. remove_item tells by its
        // result whether there was anything to remove, and that result is of no interest here.
        for (unsigned kind : {popup_enums::POPUP_RANKING_SURVIVAL, popup_enums::POPUP_SURVIVAL_RESULT_DETAIL,
                              popup_enums::POPUP_SURVIVAL_SET_LEAGUE, popup_enums::POPUP_STAT})
            popups().remove_item(kind);
        // The manager was given the address of stage_, a member of this fixture, so it has to let
        // go of it before the fixture is destroyed.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        online_.reset();
        levelup_fixture::TearDown();
    }

    // A survival run ended by the chaser with that score, at level "o".
    std::shared_ptr<game_data> run(std::uint32_t in_score, std::uint32_t in_level = 2, std::uint32_t in_gold = 1234) {
        // EXPECT is used since a gtest ASSERT returns without a value and cannot stand in a
        // function that returns a pointer. The stage and the chapter are members because their
        // addresses are handed out here, while the returned data lives on after this call.
        EXPECT_TRUE(stage_.load(rt::json_value::parse(R"({"i": 9999, "b": 2, "t": 0})")));
        // With the default level the row reads {"o": 2}, which the figures panel later shows as "x
        // 2".
        chapter_.load(rt::json_value::parse(R"({"o": )" + std::to_string(in_level) + "}"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        auto data = std::make_shared<game_data>();
        data->reset();
        EXPECT_TRUE(data->set_stage_info(&stage_));
        EXPECT_TRUE(data->set_level(0, &chapter_));
        data->set_score(in_score);
        data->add_gold(in_gold);
        data->set_dead_reason(logic::enums::DEAD_REASON_CHASER);
        // The end data is made last, once score, gold and the reason for the end are in place,
        // because the tests compare the form with the totals read from it.
        data->make_game_end_data();
        return data;
    }
    // A fatal failure in here returns from this function only, which is why callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    void open(const std::shared_ptr<game_data>& in_run, bool in_fall = false) {
        if (!form_) {
            form_ = std::make_shared<form_survival>();
            layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(form_);
        }
        rt::payload record = run_record::make(in_run);
        // The flag is added after the record is made from the run, since it is the test and not
        // the run that decides between fading in and dropping in.
        record.set(form_survival::KEY_NEED_FALL_ANI, in_fall);
        form_->show(record);
        // Being visible is not enough: the form must also be built and its opening tween must have
        // ended, or the checks would read a form still on its way in.
        ASSERT_TRUE(frames_until([this] { return form_->visible() && form_->is_built() && 0 == form_->tween_state(); }));
    }
    // Until the buttons have popped in.
    bool settled() {
        // To be called after open(), which waits for the form's own tween but not for its buttons.
        // The pulse is asked for as well, so a retry button that is visible but not yet pulsing
        // does not pass.
        return frames_until([this] { return form_->retry_button()->visible() && form_->is_retry_pulsing(); });
    }

    std::shared_ptr<ui::ranking_survival::ranking_survival> strip() {
        return on_layer<ui::ranking_survival::ranking_survival>(common_lib::layer::layer_enum::LAYER_POPUP);
    }

    // Stays null in the offline tests; an online test creates it before it logs in.
    std::unique_ptr<kolu_test::stand_in_login> online_;
    std::shared_ptr<form_survival> form_;
    int backs_ = 0;
    // One entry for each start event, so the length tells how often a start was asked for and the
    // value whether the start popup was wanted with it.
    std::vector<bool> starts_;
    rt::subscription back_sub_;
    rt::subscription start_sub_;
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
};

TEST_F(form_survival_test, the_record_lines_read_total_bonus_share_and_top_percentage) {
    // The lines are tested on their own, without the form, so this test has to put them on a layer
    // and clear them itself.
    auto lines = std::make_shared<record>();
    layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(lines);
    const std::string rank = text(lang_enum::TXT_TOTAL_RANK);
    struct row {
        double total;
        double offset;
        std::uint32_t percent;
        const char* score;
        std::string bonus;
        std::string rank_line;
    };
    // The bonus line says what it counts; without a bonus there is none.
    const auto bonus = [](const char* in_figure) {
        return logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_BONUS_ADDED), {in_figure});
    };
    for (const row& one : std::vector<row>{{603, 0.2, 1, "603", bonus("100"), rank + " 1%"},
                                           {1234567, 0, 100, "1,234,567", "", rank + " 100%"},
                                           {10, 0.5, 0, "10", bonus("3"), rank + " ??"}}) {
        // The same object takes all three rows in turn, so the second row also proves that the
        // bonus text left by the first is emptied.
        lines->set_info(one.total, one.offset, one.percent);
        EXPECT_EQ(one.score, lines->txt_score()->text());
        EXPECT_EQ(one.bonus, lines->txt_bonus()->text());
        EXPECT_EQ(one.rank_line, lines->txt_rank()->text());
    }
    lines->clear();
    lines->remove_from_parent();
}

TEST_F(form_survival_test, a_run_fills_the_form_and_its_sequence_shows_the_strip_then_the_queued_placement) {
    auto& mine = logic::survival::survival_my_info::getInstance();
    // Both figures must be set before the form opens. 3 of 1,000 is 0.3 %, below the smallest
    // percentage the line is expected to show.
    mine.set_total_rank(3);
    mine.set_total_user(1000);
    // The placement is queued before the form exists, so that the test can see the form let it
    // out. A previous league of 0 stands for a player not yet placed.
    logic::game::popup_queue::getInstance().push(
        logic::game::popup_queue::TYPE_SURVIVAL_SET_LEAGUE,
        rt::payload(rt::payload_record{{"current_league", 3}, {"prev_league", 0}}));
    auto played = run(5000);
    ASSERT_NO_FATAL_FAILURE(open(played));
    // The run's total is read back and not assumed to equal the 5000 passed in, so the test holds
    // whatever else the end data counts.
    const double total = played->game_end_data().total_score();
    ASSERT_LT(0, total);
    EXPECT_FALSE(form_->need_fall_ani()) << "no revival: it fades in";
    EXPECT_EQ(static_cast<std::uint32_t>(total), mine.score()) << "the season score takes the run's total";
    EXPECT_EQ(1u, form_->top_percent()) << "rank 3 of 1,000 is clamped to 1 %";
    EXPECT_EQ(text(lang_enum::TXT_TOTAL_RANK) + " 1%", form_->record_lines()->txt_rank()->text());
    // Only the first five characters, exactly "1,234", are compared, so the panel may have more
    // text after the figure.
    EXPECT_EQ("1,234", form_->stat_panel()->txt_gold()->text().substr(0, 5));
    EXPECT_EQ(std::to_string(played->game_end_data().dist()) + "m", form_->stat_panel()->txt_distance()->text());
    EXPECT_EQ("x 2", form_->stat_panel()->txt_level()->text());
    EXPECT_EQ(lang_enum::TXT_SURVIVAL_BUBBLE_MSG6, form_->reaction().text) << "no rows: the stored best";

    ASSERT_TRUE(settled());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RANKING_SURVIVAL));
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_STAT));
    ASSERT_TRUE(frames_until([this] { return popups().is_show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE); }))
        << "the placement waited in the queue for the panel";
    EXPECT_TRUE(form_->top_button()->visible());
    EXPECT_TRUE(form_->heroine()->bubble()->visible());
    // Her words stand clear of the figures panel and the record lines, on
    // one line within the board, wherever her walk has taken her.
    const auto board = form_->record_lines()->parent();
    // Both boxes are measured in the coordinates of the record lines' parent, as the bubble's is
    // below; boxes taken in different parents could not be compared.
    const rt::rect panel = form_->stat_panel()->bounds_in(board);
    const rt::rect place = form_->record_lines()->txt_rank()->bounds_in(board);
    for (const auto words : {lang_enum::TXT_SURVIVAL_BUBBLE_MSG7, lang_enum::TXT_SURVIVAL_BUBBLE_MSG3}) {
        form_->heroine()->set_bubble_info(text(words), true, true, 0);
        // She is put at the two ends of her range directly, without waiting for her to walk there.
        for (const double walked_to : {ui::dress_room::character::MIN_X, ui::dress_room::character::MAX_X}) {
            form_->heroine()->set_x(walked_to);
            // The body; the tail below it points at her head, left of the panel.
            const auto& bubble = form_->heroine()->bubble();
            // Measured anew for each text and each place. The box takes in the tail, so its full
            // height would be too much for the first check: the body must end above the panel,
            // while the tail may hang lower as long as its tip is left of the panel. The tip is
            // relative to the bubble, hence the added x.
            const rt::rect words_box = bubble->bounds_in(board);
            EXPECT_LE(words_box.y + bubble->body_height(), panel.y) << text(words);
            EXPECT_LT(words_box.x + bubble->tail_tip().x, panel.x) << text(words);
            EXPECT_LE(place.y + place.height, words_box.y) << text(words);
            EXPECT_LE(words_box.x + words_box.width, form_survival::CONTENT_WIDTH) << text(words);
        }
    }
    frames(40);
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_result_with_placement.png");
}

TEST_F(form_survival_test, retry_then_close_only_retries_and_the_others_lead_to_the_lobby_or_the_map) {
    // The button is given as a function, so it is looked up on the open form at the moment it is
    // needed.
    struct way {
        const char* name;
        std::function<std::shared_ptr<rt::display_object>(const form_survival&)> button;
        int backs;
        std::vector<bool> starts;
    };
    // Retry asks for a start with the start popup, top for a start without it, and close sends the
    // back event with no start at all.
    const std::vector<way> ways = {
        {"retry", [](const form_survival& in_form) { return std::static_pointer_cast<rt::display_object>(in_form.retry_button()); }, 0, {true}},
        {"top", [](const form_survival& in_form) { return std::static_pointer_cast<rt::display_object>(in_form.top_button()); }, 0, {false}},
        {"close", [](const form_survival& in_form) { return std::static_pointer_cast<rt::display_object>(in_form.close_button()); }, 1, {}},
    };
    for (const way& one : ways) {
        // The counters live in the fixture, so they are emptied for each way out; otherwise the
        // back or start of the way before would be counted again.
        backs_ = 0;
        starts_.clear();
        ASSERT_NO_FATAL_FAILURE(open(run(800), true));
        EXPECT_TRUE(form_->need_fall_ani()) << "after a revival it drops in";
        ASSERT_TRUE(settled());
        // The breakdown is shown and hidden again so that an instance of it exists when the form
        // closes. Without this the last check of the loop would pass with nothing to destroy.
        popups().show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL,
                      rt::payload(rt::payload_record{{"total_score", 1}}));
        frames_until([this] { return popups().is_show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL); });
        popups().hide(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL);
        frames(40);
        tap_on(*one.button(*form_));
        // The second tap follows at once, before the form has gone. After retry or top it must not
        // add a back event, and after close it must not add a second one.
        tap_on(*form_->close_button());
        ASSERT_TRUE(frames_until([this] { return !form_->visible(); })) << one.name;
        // Two more frames give a late second event the chance to arrive before the counts are
        // read.
        frames(2);
        EXPECT_EQ(one.backs, backs_) << one.name;
        EXPECT_EQ(one.starts, starts_) << one.name;
        EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RANKING_SURVIVAL)) << "the strip goes with the form";
        // remove_item returns false when it finds nothing of that kind, which shows that the form
        // has already removed the breakdown and not merely hidden it.
        EXPECT_FALSE(popups().remove_item(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL)) << "the breakdown is destroyed";
    }
}

// Online, the first run of a season uploads its total for a league place,
// as the run's end does; the stand-in server places the player, the answer
// queues the placement, the form lets it out over itself, and the strip's
// league tab shows the player's row with the run's score at the top.
TEST_F(form_survival_test, online_the_first_run_is_placed_and_the_strip_shows_the_players_row) {
    online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"me", "rival"});
    conf::set_cdnurl(root_.string() + "/");
    ASSERT_TRUE(online_->log_in("me"));
    auto played = run(5000);
    const auto total = static_cast<std::uint32_t>(played->game_end_data().total_score());
    // League 0 means not placed. This is checked first because the wait below takes any other
    // league as the sign that the answer has come.
    ASSERT_EQ(0u, logic::survival::survival_my_info::getInstance().league());
    logic::survival::survival_ranking_manager::getInstance().update_my_info(total, true);
    ASSERT_TRUE(logic::survival::connect_manager::getInstance().send_set_league_req(total));
    ASSERT_TRUE(kolu_test::stand_in_login::pump([] { return 0 != logic::survival::survival_my_info::getInstance().league(); }));
    // The count guards against a placement sent twice, and the score must be the very total the
    // run ended with. A missing field turns into an empty text and fails the comparison.
    const auto placing = online_->server().received("survival_set_league_req");
    ASSERT_EQ(1u, placing.size());
    EXPECT_EQ(std::to_string(total), placing[0].field("score").value_or(""));
    // The group list the answer asks for arrives before the form opens.
    ASSERT_TRUE(kolu_test::stand_in_login::pump([] {
        return nullptr != logic::survival::survival_ranking_manager::getInstance().get_data("me");
    }));
    ASSERT_NO_FATAL_FAILURE(open(played));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(frames_until([this] { return popups().is_show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE); }))
        << "the placement came out of the queue over the form";
    auto shown = strip();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->connect()->visible());
    EXPECT_EQ(ui::ranking_survival::ranking_survival::TAB_LEAGUE, shown->current_tab());
    std::shared_ptr<ui::ranking_survival::item> mine;
    // A row without a sprite is passed over before it is asked whether it is the player's. If no
    // row qualifies, the pointer stays null and the assertion after the loop reports it.
    for (const auto& row : shown->row_list()->item_vec()) {
        auto one = std::static_pointer_cast<ui::ranking_survival::item>(row);
        if (one->sprite() && one->is_mine()) mine = one;
    }
    ASSERT_TRUE(mine) << "the player's row is in view";
    EXPECT_EQ(logic::game::UserCurrency::thousandsSeperate(total), mine->txt_score()->text());
    EXPECT_EQ("1", mine->txt_rank()->text());
    frames(40);
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_result_online.png");
}

// Online the form shows before the run's placement is answered: the place line starts at "??" and takes the player's
// place among all survival players once the answer brings it, as the lobby
// will show it.
TEST_F(form_survival_test, online_the_place_line_follows_the_placement_answered_after_the_show) {
    online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"me", "rival"});
    conf::set_cdnurl(root_.string() + "/");
    ASSERT_TRUE(online_->log_in("me"));
    auto& link = logic::survival::connect_manager::getInstance();
    auto& mine = logic::survival::survival_my_info::getInstance();
    // The lobby's season data: a first season, nobody placed yet.
    ASSERT_TRUE(link.send_get_info_req());
    // The season data must have arrived before the form opens, so that the 0 checked next is the
    // server's answer and not just a value nobody has set yet.
    ASSERT_TRUE(kolu_test::stand_in_login::pump(
        [&link] { return logic::survival::survival_enum::STATE_GET_INFO_RECEIVED == link.state_get_info_packet(); }));
    ASSERT_EQ(0u, mine.total_rank());
    auto played = run(5000);
    const auto total = static_cast<std::uint32_t>(played->game_end_data().total_score());
    // The form opens before the request is sent, the reverse of the test above, so the place has
    // to reach a form that is already showing.
    ASSERT_NO_FATAL_FAILURE(open(played));
    EXPECT_EQ(text(lang_enum::TXT_TOTAL_RANK) + " ??", form_->record_lines()->txt_rank()->text());
    ASSERT_TRUE(link.send_set_league_req(total));

    // The percentage is 0 while the place is unknown, so any other value shows that the answer has
    // reached the form without a second show().
    ASSERT_TRUE(kolu_test::stand_in_login::pump([this] { return 0 != form_->top_percent(); }))
        << "the place line heard the answer";
    EXPECT_EQ(1u, mine.total_rank());
    // 1 of 1 is 100 %, so even a first place reads as 100 % while the player is the only one
    // counted.
    EXPECT_EQ(100u, form_->top_percent()) << "first of the one player counted";
    EXPECT_EQ(text(lang_enum::TXT_TOTAL_RANK) + " 100%", form_->record_lines()->txt_rank()->text());
}

}  // namespace
}  // namespace stages::game::result::survival
