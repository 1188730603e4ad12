// The fail form driven with a failed run, on the built art: why the run
// failed (the caught message or the check list of the stage's targets),
// the gold line and its place, the chase gauge only in chase stages, the
// score warning of a run that arrived short of a star (its close letting
// the popup queue go on by one entry), and close and retry each acting once.
#include "stages/game/result/fail/form_fail_gpu.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../../ui/popups/levelup/levelup_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/tile/tile_enum.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/fail/mission/mission_gpu.h"
#include "stages/game/result/run_record.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/popup_queue_drain.h"

namespace stages::game::result::fail {
namespace {

using logic::lang::lang_enum;
using mission::detail_gpu;
using mission::mission_gpu;

// One failed run and what the panel must show for it. The fields from reason to score go into
// run(), and the last four are the expectations. rows, row_ys and complete are read with the same
// index, and only the length of rows is checked against the panel, so the three lists must be
// equally long in every case.
struct run_case {
    const char* name;
    std::uint32_t reason;
    std::uint32_t clear_type;
    const char* tile_needs;  // "tl_b" rows
    std::map<std::uint32_t, std::uint32_t> collected;
    double score;
    bool caught_message;
    std::vector<std::string> rows;  // texts, top to bottom
    std::vector<double> row_ys;
    std::vector<bool> complete;
};

// Builds a failed run with run() and shows it with open(). The form is created by the first open()
// and kept for the rest of the test, so a second open() also checks that nothing of the earlier
// run stays on it. The check list belongs to the mission_gpu singleton, which is why the tests
// reach it without going through the form.
class form_fail_gpu_test : public ui_test::levelup_fixture {
public:
    void SetUp() override {
        levelup_fixture::SetUp();
        art_.unpack(root_, {"images/field/result_fail/result_fail.xml", "images/field/result_fail/result_fail.png",
                            "images/skeleton_anim/pet/zizi_front.pack", "images/skeleton_anim/worldmap/obj/doll.pack",
                            "images/skeleton_anim/game_ui/fail_emotion.pack"});
        // Events are counted instead of flagged, so a test can tell one BACK from two after a
        // double tap.
        back_sub_ = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::BACK,
                                                                      [this](rt::event&) { ++backs_; });
        clear_sub_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_CLEAR_CHANCE_POPUP, [this](rt::event&) { ++clears_; });
    }
    void TearDown() override {
        // A test that works on the panel alone never calls open(), so form_ can still be null
        // here.
        if (form_) {
            form_->clear();
            form_->remove_from_parent();
        }
        // The panel outlives the form; its parts are made again with the next art.
        mission_gpu::getInstance().clear();
        popups().remove_item(ui::popup::gpu::popup_enums::POPUP_COMMON);
        // The manager was given the address of stage_, a member of this fixture, so the pointer is
        // taken back before the fixture is destroyed.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        levelup_fixture::TearDown();
    }

    // Loads stage_ and chapter_ from small JSON texts and plays a run into a new game_data.
    // in_needs is pasted into the JSON as it stands, so it must be a valid array, "[]" for no
    // targets. The score row of the check list is measured against 3000, the lowest of the three
    // limits written here.
    std::shared_ptr<game_data> run(std::uint32_t in_reason, std::uint32_t in_base_type, std::uint32_t in_clear_type,
                                   const std::string& in_needs, const std::map<std::uint32_t, std::uint32_t>& in_got,
                                   double in_score, std::uint32_t in_gold = 0) {
        EXPECT_TRUE(stage_.load(rt::json_value::parse(
            R"({"i": 105, "b": )" + std::to_string(in_base_type) + R"(, "t": )" + std::to_string(in_clear_type) +
            R"(, "s1": 3000, "s2": 6000, "s3": 9000, "tl_b": )" + in_needs + "}")));
        chapter_.load(rt::json_value::parse(R"({"o": 1})"));
        // The manager receives a plain pointer to the member, and a later run() loads new values
        // into that same object. Only the latest run's stage is therefore current.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        auto data = std::make_shared<game_data>();
        data->reset();
        EXPECT_TRUE(data->set_stage_info(&stage_));
        EXPECT_TRUE(data->set_level(0, &chapter_));
        // The cast cuts off any fraction and has no defined result for a negative score, so cases
        // should use whole numbers from 0 up.
        data->set_score(static_cast<std::uint32_t>(in_score));
        for (const auto& [tile, count] : in_got) data->add_get_tile_count(logic::tile::to_tile_index(tile), count);
        if (in_gold) data->add_gold(in_gold);
        data->set_dead_reason(in_reason);
        // The chase test relies on this value: it expects a fill of 1 - 0.3 = 0.7.
        data->set_current_stage_chase_gauge_ratio(0.3);
        // Comes last, once score, tiles, gold and dead reason are all set, so that the end data is
        // made from the complete run.
        data->make_game_end_data();
        return data;
    }
    // Shows the run and waits until the form is visible, built and no longer moving, so that taps
    // and positions are read at rest. A failed ASSERT here returns from open() only, and the
    // calling test carries on after it.
    void open(const std::shared_ptr<game_data>& in_run) {
        if (!form_) {
            form_ = std::make_shared<form_fail_gpu>();
            layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(form_);
        }
        form_->show(stages::game::result::run_record::make(in_run));
        ASSERT_TRUE(frames_until([this] { return form_->visible() && form_->is_built() && 0 == form_->tween_state(); }));
    }
    // The panel's list can hold hidden rows as well, so only the visible ones are returned, in
    // list order. Index 0 is then the row compared with the first text of a case.
    std::vector<std::shared_ptr<detail_gpu>> shown_rows() const {
        std::vector<std::shared_ptr<detail_gpu>> out;
        for (const auto& row : mission_gpu::getInstance().detail_list()->rows())
            if (row->visible()) out.push_back(row);
        return out;
    }

    std::shared_ptr<form_fail_gpu> form_;
    int backs_ = 0;
    int clears_ = 0;
    rt::subscription back_sub_;
    rt::subscription clear_sub_;
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
};

// Reasons 1, 2 and 4 give the caught message and the others the check list. Tile rows appear only
// with clear type 3, followed by the score row unless three tile targets already fill the list. A
// score equal to the limit counts as reached: 3,000/3,000 is complete. One row stands at y 30, two
// at 0 and 61, three at -30, 20 and 70.
TEST_F(form_fail_gpu_test, the_caught_message_or_the_check_list_by_how_the_run_ended) {
    const std::vector<run_case> cases = {
        {"monster", 1, 0, "[]", {}, 1250, true, {}, {}, {}},
        {"chaser", 2, 3, R"([{"i": 1, "c": 5}])", {}, 1250, true, {}, {}, {}},
        {"wall", 4, 0, "[]", {}, 1250, true, {}, {}, {}},
        {"arrived short", 0, 0, "[]", {}, 1250, false, {"1,250/3,000"}, {30}, {false}},
        {"runaway left", 3, 2, "[]", {}, 3000, false, {"3,000/3,000"}, {30}, {true}},
        {"hit points", 5, 0, "[]", {}, 4000, false, {"4,000/3,000"}, {30}, {true}},
        {"two tile targets", 0, 3, R"([{"i": 1, "c": 5}, {"i": 2, "c": 3}])", {{1, 5}}, 1250, false,
         {"5/5", "0/3", "1,250/3,000"}, {-30, 20, 70}, {true, false, false}},
        {"one tile target", 3, 3, R"([{"i": 2, "c": 4}])", {{2, 1}}, 3200, false, {"1/4", "3,200/3,000"}, {0, 61},
         {false, true}},
        {"three tile targets drop the score", 3, 3, R"([{"i": 1, "c": 1}, {"i": 2, "c": 2}, {"i": 3, "c": 3}])",
         {}, 0, false, {"0/1", "0/2", "0/3"}, {-30, 20, 70}, {false, false, false}},
        {"tiles outside a tile stage", 3, 0, R"([{"i": 1, "c": 5}])", {}, 10, false, {"10/3,000"}, {30}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case earns 120 gold, so the gold text stays the same and only its alignment
        // changes with the way the run ended.
        open(run(c.reason, 0, c.clear_type, c.tile_needs, c.collected, c.score, 120));
        const auto& panel = mission_gpu::getInstance();
        EXPECT_EQ(form_->group().get(), panel.parent()) << "the panel stands on the form shown last";
        EXPECT_EQ(c.caught_message, panel.fail_msg()->visible());
        EXPECT_EQ(!c.caught_message, panel.detail_list()->visible());
        EXPECT_EQ("+ 120", form_->gold_line()->txt()->text());
        EXPECT_EQ(c.caught_message ? rt::h_align::left : rt::h_align::center, form_->gold_line()->txt()->h_align());
        if (!c.caught_message) {
            const auto rows = shown_rows();
            // Has to be an ASSERT: with more rows on the panel than expected, the loop below would
            // read past the end of the expected lists.
            ASSERT_EQ(c.rows.size(), rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(c.rows[i], rows[i]->txt()->text());
                EXPECT_EQ(c.row_ys[i], rows[i]->y());
                EXPECT_EQ(c.complete[i], rows[i]->is_complete());
                EXPECT_EQ(c.complete[i] ? detail_gpu::TEXT_COLOR_SUCCESS : detail_gpu::TEXT_COLOR_FAIL,
                          rows[i]->txt()->color());
                EXPECT_EQ(c.complete[i] ? ui::gpu::check_gpu::TYPE_SUCCESS : ui::gpu::check_gpu::TYPE_FAIL,
                          rows[i]->check()->type());
            }
        }
        // A case with reason 0 can raise the score warning, which must not stay up over the next
        // case.
        popups().remove_item(ui::popup::gpu::popup_enums::POPUP_COMMON);
        form_->hide(false);
    }
}

// Calls the panel directly, without a form. Reason 1 would show the caught message on the fail
// form, but passing the end data switches the panel to the check list. The first call passes no
// end data and must return false.
TEST_F(form_fail_gpu_test, the_revival_offer_gets_the_check_list_even_when_caught) {
    auto data = run(1, 0, 0, "[]", {}, 1250);
    auto& panel = mission_gpu::getInstance();
    EXPECT_FALSE(panel.set_info(data.get(), nullptr, false));
    ASSERT_TRUE(panel.set_info(data.get(), &data->game_end_data(), false));
    EXPECT_FALSE(panel.fail_msg()->visible());
    EXPECT_TRUE(panel.detail_list()->visible());
    // The stage has no tile targets, so the score row is the only one.
    EXPECT_EQ(1u, panel.detail_list()->visible_count());
    for (std::uint32_t reason = 0; reason < 8; ++reason)
        EXPECT_EQ(1 == reason || 2 == reason || 4 == reason, mission_gpu::is_dead_by_enemy(reason)) << reason;
}

// Reason 0 with 1250 points against a limit of 3000 is the case that raises the warning. The gold
// argument is left out, so the line must read "+ 0" and not be empty.
TEST_F(form_fail_gpu_test, a_run_that_arrived_short_of_a_star_warns_about_the_score) {
    open(run(0, 0, 0, "[]", {}, 1250));
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_SCORE_NOT_ENOUGH), message_popup()->message()->text());
    EXPECT_EQ("+ 0", form_->gold_line()->txt()->text()) << "no gold earned";
    EXPECT_EQ(1, clears_) << "the revival offer is let go once the form has faded in";
    EXPECT_TRUE(form_->retry_button()->visible());
    EXPECT_TRUE(form_->is_retry_pulsing());
    EXPECT_FALSE(form_->level_line()->txt_level()->text().empty());
}

TEST_F(form_fail_gpu_test, closing_the_score_warning_lets_the_queue_go_on_by_one_entry) {
    use_kind(ui::popup::gpu::popup_enums::POPUP_CHAPTER_CLEAR);
    auto& queue = logic::game::popup_queue::getInstance();
    // The entries are queued before the form opens, because showing the form already lets one out.
    // The chapter number is the payload, which the log prints after the kind and " show ", so each
    // entry can be told apart.
    for (const int chapter : {1, 2, 3}) queue.push(logic::game::popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(chapter));
    open(run(0, 0, 0, "[]", {}, 1250));
    ASSERT_TRUE(message_shown());
    frames(40);
    const std::string shown = std::to_string(ui::popup::gpu::popup_enums::POPUP_CHAPTER_CLEAR) + " show ";
    ASSERT_TRUE(logged(shown + "1")) << "the form let out the first entry";
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
    frames(40);
    EXPECT_TRUE(logged(shown + "2"));
    EXPECT_FALSE(logged(shown + "3")) << "one entry per close";
    // The return value proves that an entry was still queued.
    EXPECT_TRUE(ui::popup::popup_queue_drain::pop()) << "the third still waits";
    popups().remove_item(ui::popup::gpu::popup_enums::POPUP_CHAPTER_CLEAR);
}

TEST_F(form_fail_gpu_test, a_run_lost_another_way_has_no_score_warning) {
    // Same score as in the warning test. Only the reason differs, 3 instead of 0, so the missing
    // popup is due to the reason and not to the points.
    open(run(3, 0, 0, "[]", {}, 1250));
    frames(30);
    EXPECT_FALSE(message_popup() && message_popup()->visible());
}

TEST_F(form_fail_gpu_test, the_chase_gauge_and_zizi_show_only_in_chase_stages) {
    // Base type 4 makes it a chase stage. The second run below uses type 0 on the same form, so
    // the gauge and the companion must be hidden again, not merely never shown.
    open(run(2, 4, 0, "[]", {}, 0));
    EXPECT_TRUE(form_->chase()->visible());
    EXPECT_NEAR(0.7, form_->chase()->fill(), 1e-9) << "ratio 0.3 of the way still ahead";
    EXPECT_EQ(game_ui::hud::chase_gauge::chase_gauge::face::surprise, form_->chase()->current_face());
    ASSERT_TRUE(form_->companion());
    EXPECT_TRUE(form_->companion()->visible());
    form_->hide(false);
    open(run(2, 0, 0, "[]", {}, 0));
    EXPECT_FALSE(form_->chase()->visible());
    EXPECT_FALSE(form_->companion()->visible());
}

TEST_F(form_fail_gpu_test, close_raises_back_once_and_slides_the_form_out) {
    open(run(1, 0, 0, "[]", {}, 0));
    ASSERT_TRUE(form_->close_button()->visible());
    const double origin = form_->group()->y();
    tap_on(*form_->close_button());
    // The second tap comes while the form is still on its way out and must not raise BACK again.
    tap_on(*form_->close_button());
    EXPECT_EQ(1, backs_);
    // After 42 frames the form is still visible but more than 200 higher. After 30 more it is
    // gone. A change to the length of the slide needs both numbers adjusted.
    frames(42);
    EXPECT_TRUE(form_->visible());
    EXPECT_LT(form_->group()->y(), origin - 200) << "sliding up";
    frames(30);
    EXPECT_FALSE(form_->visible());
    EXPECT_EQ(1, backs_);
    EXPECT_FALSE(form_->is_retry_pulsing());
}

TEST_F(form_fail_gpu_test, retry_leaves_without_back_and_ignores_a_second_press) {
    open(run(1, 0, 0, "[]", {}, 0));
    tap_on(*form_->retry_button()->btn());
    // Once retry is pressed, the close button must do nothing, so backs_ stays 0 even though the
    // form leaves the screen.
    tap_on(*form_->close_button());
    frames(60);
    EXPECT_FALSE(form_->visible());
    EXPECT_EQ(0, backs_) << "close after retry is ignored";
}

TEST_F(form_fail_gpu_test, as_a_player_sees_it) {
    // Fills as much of the form as possible: a chase stage with one finished target (5/5), one
    // unfinished (1/3), the score row and 340 gold. Nothing is asserted about the looks; the
    // pictures are meant to be viewed.
    open(run(0, 4, 3, R"([{"i": 1, "c": 5}, {"i": 2, "c": 3}])", {{1, 5}, {2, 1}}, 1250, 340));
    // Reason 0 brings up the score warning, which would cover the form in the picture.
    popups().remove_item(ui::popup::gpu::popup_enums::POPUP_COMMON);
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "form_fail.png");
    form_->hide(false);
    open(run(1, 0, 0, "[]", {}, 0, 85));
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "form_fail_caught.png");
}

}  // namespace
}  // namespace stages::game::result::fail
