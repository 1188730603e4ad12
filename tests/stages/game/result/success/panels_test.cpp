// The success form's panels on the stepped clock: the gauge's legs over
// level-ups, the level panel running from the worn set's previous
// experience to its present one and the score panel's numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/table_file_fixture.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/success/gauge.h"
#include "stages/game/result/success/level.h"
#include "stages/game/result/success/stat.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

namespace {

namespace success = stages::game::result::success;
using success::gauge;
using logic::dress_room::full_set::info::full_set_info_manager;

std::shared_ptr<rt::texture> common(const char* in_name) {
    return rt::asset_registry::main().get_atlas("common")->get_texture(in_name);
}

// Sets up the shared tables and art that the panels read, and steps them on a display of its own.
// The experience store, language and current stage are shared instances, so they are put into a
// known state before and after each test.
class panels_test : public kolu_test::table_file_fixture {
protected:
    panels_test() {
        art_.register_atlas("common");
        auto& sets = logic::dress_room::full_set::data::local_data::getInstance();
        // The set table stays loaded in its shared instance, so only the first test to need it
        // reads the file.
        if (!sets.is_loaded())
            load(sets, "data/kolly_fullset",
                 kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json"));
        // Experience left by another test would change the levels the panels start from.
        full_set_info_manager::getInstance().reset();
        logic::lang::lang_manager::getInstance().set_lang(0);
    }
    // Undoes what the tests left in shared instances; the current stage in particular points at
    // stage_, which is about to be destroyed.
    ~panels_test() override {
        full_set_info_manager::getInstance().reset();
        rt::asset_registry::main().remove_atlas("common");
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
    }

    // The bar joins the stage first, because a gauge has no bar to set or run before that. Its two
    // events are written to events_ in the order they come, so a test can compare the whole
    // sequence.
    std::shared_ptr<gauge> make_gauge() {
        auto bar = std::make_shared<gauge>(common("etc/level_gauge"), common("etc/level_gauge_bg"));
        phone_.stage().add_child(bar);
        subs_.push_back(bar->add_listener(gauge::EVENT_LEVEL_UP, [this](rt::event&) { events_.push_back("up"); }));
        subs_.push_back(bar->add_listener(gauge::EVENT_ANI_COMPLETE, [this](rt::event&) { events_.push_back("done"); }));
        return bar;
    }
    // Frames of the stepped clock for that long.
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }
    // A settled result of a run on a plain stage.
    logic::game::game_end_data record(double in_score, std::uint32_t in_gold) {
        // Makes a plain stage and settles a run on it with just the given score and gold; the run
        // is reset first, so nothing adds up between calls.
        EXPECT_TRUE(stage_.load(rt::json_value::parse(R"({"i": 101, "b": 0, "t": 0, "s1": 10, "s2": 20, "s3": 30})")));
        chapter_.load(rt::json_value::parse(R"({"o": 1})"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        run_.reset();
        EXPECT_TRUE(run_.set_stage_info(&stage_));
        EXPECT_TRUE(run_.set_level(0, &chapter_));
        run_.set_score(in_score);
        run_.add_gold(in_gold);
        logic::game::game_end_data result;
        EXPECT_TRUE(result.set_info(&run_));
        return result;
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::vector<std::string> events_;
    // Declared after events_ and phone_, so it is destroyed before them, since members go in
    // reverse order; the listeners write into events_.
    std::vector<rt::subscription> subs_;
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
    stages::game::game_data run_;
};

TEST_F(panels_test, the_gauge_runs_its_legs_over_the_levels_gained) {
    // A start and end ratio, the levels crossed between them, and the times and events expected.
    // The first leg lasts its share of the whole way out of 2 s: from 0.25 over one level to 0.5
    // the way is 0.75 + 0.5 = 1.25, so it takes 0.75 / 1.25 * 2 = 1.2 s. Each later leg takes a
    // full 2 s.
    struct row {
        double from, to;
        unsigned levels;
        double first_leg_ms, total_ms;
        std::vector<std::string> events;
    };
    const row rows[] = {
        // Within a level: one 2 s leg.
        {0.2, 0.6, 0, 2000, 2000, {"done"}},
        // One level from 0.25 to 0.5: the way is 1.25, the first leg 1.2 s.
        {0.25, 0.5, 1, 1200, 3200, {"up", "done"}},
        // Two levels ending empty: 1 s to full, 2 s to full, then done at 0.
        {0, 0, 2, 1000, 3000, {"up", "up", "done"}},
    };
    for (const row& r : rows) {
        events_.clear();
        auto bar = make_gauge();
        ASSERT_TRUE(bar->set_ratio(r.from));
        ASSERT_TRUE(bar->play_ani(r.to, r.levels));
        EXPECT_TRUE(bar->is_playing());
        // Stops 30 ms before the first leg ends and then 30 ms after, which pins the event to that
        // window without asking for an exact frame.
        run_ms(r.first_leg_ms - 30);
        EXPECT_TRUE(events_.empty()) << r.levels;
        run_ms(60);
        // Without a level-up the first leg is also the last, so "done" has come by now and there
        // is no "up" to look for.
        if (r.levels > 0) {
            EXPECT_EQ(std::vector<std::string>{"up"}, events_) << r.levels;
        }
        // The rest of the way and some slack: in the second row 1170 + 60 + 2060 = 3290 ms, 90 ms
        // past its 3200.
        run_ms(r.total_ms - r.first_leg_ms + 60);
        EXPECT_EQ(r.events, events_) << r.levels;
        EXPECT_FALSE(bar->is_playing());
        // The third row ends at 0 and not at 1: a level just reached shows an empty bar.
        EXPECT_NEAR(r.to, bar->current_ratio(), 1e-9);
        bar->clear();
        bar->remove_from_parent();
        // Drops the listeners of this bar before the next row makes its own.
        subs_.clear();
    }
}

TEST_F(panels_test, the_gauge_builds_its_bar_on_joining_the_display) {
    auto bar = std::make_shared<gauge>(common("etc/level_gauge"), common("etc/level_gauge_bg"));
    // Before it joins the stage the gauge refuses the calls by returning false and keeps its ratio
    // at 0; the refused 0.5 is not kept for later.
    EXPECT_FALSE(bar->set_ratio(0.5));
    EXPECT_FALSE(bar->reset());
    EXPECT_EQ(0, bar->current_ratio());
    phone_.stage().add_child(bar);
    EXPECT_TRUE(bar->set_ratio(0.5));
    EXPECT_EQ(0.5, bar->current_ratio());
}

TEST_F(panels_test, the_level_panel_counts_the_levels_up_to_max) {
    auto& progress = full_set_info_manager::getInstance();
    const std::string level_word = logic::lang::text_of(logic::lang::lang_enum::TXT_LEVEL) + " ";
    auto result = record(100, 0);
    // From level 3 (30, between 24 and 44) to level 5 (70, between 68 and 99).
    progress.set_exp(0, 30);
    // The second call turns 30 into the previous experience, from which the panel starts, and 70
    // into the present one, to which it runs.
    progress.set_exp(0, 70);
    auto panel = std::make_shared<success::level>(common("etc/level_gauge"), common("etc/level_gauge_bg"));
    phone_.stage().add_child(panel);
    ASSERT_TRUE(panel->set_info(&result));
    EXPECT_EQ(level_word + "3", panel->txt_level()->text());
    ASSERT_TRUE(panel->play_ani(&result));
    // Two levels mean three legs of 2 s at most, so 6 s is enough.
    run_ms(6000);
    EXPECT_EQ(level_word + "5", panel->txt_level()->text());
    EXPECT_FALSE(panel->gauge()->is_playing());
    EXPECT_FALSE(panel->play_ani(nullptr));
    // The last level (39) reads Max from the level-up that reaches it.
    progress.set_exp(0, 8000);
    // 8000 lies in level 38 and 8500 reaches 39, so one level-up changes the text from a number to
    // Max.
    progress.set_exp(0, 8500);
    ASSERT_TRUE(panel->set_info(&result));
    EXPECT_EQ(level_word + "38", panel->txt_level()->text());
    ASSERT_TRUE(panel->play_ani(&result));
    run_ms(5000);
    EXPECT_EQ(level_word + "Max", panel->txt_level()->text());
    // Nothing gained and the bar already there: nothing runs.
    progress.reset();
    ASSERT_TRUE(panel->set_info(&result));
    EXPECT_EQ(level_word + "1", panel->txt_level()->text());
    EXPECT_FALSE(panel->play_ani(&result));
}

TEST_F(panels_test, the_score_panel_groups_numbers_and_shows_the_bonus_share) {
    // The bonus is the part already inside the score: 12345 / 1.2 = 10287.5 without it, which
    // leaves 2057.5, given as 2057. With a rate of 0 nothing is left over.
    EXPECT_EQ(2057, success::stat::score_bonus(12345, 0.2));
    EXPECT_EQ(0, success::stat::score_bonus(5000, 0));
    auto panel = std::make_shared<success::stat>(nullptr);
    phone_.stage().add_child(panel);
    EXPECT_FALSE(panel->set_info(nullptr));
    auto result = record(12345, 105);
    ASSERT_TRUE(panel->set_info(&result));
    EXPECT_EQ("12,345", panel->txt_score()->text());
    EXPECT_EQ("", panel->txt_score_bonus()->text()) << "no card adds to the score yet: no figure";
    EXPECT_EQ("105", panel->txt_gold()->text());
    EXPECT_FALSE(panel->txt_gold_bonus()->visible()) << "no VIP package bought";
    logic::shop::package_info::package_info_manager::getInstance().add_purchase_count_using_goods_type(
        logic::shop::shop_enum::TYPE_PACKAGE_VIP);
    // The purchase is read when the panel is filled, so the same result has to be set again for
    // the gold bonus to appear.
    ASSERT_TRUE(panel->set_info(&result));
    EXPECT_TRUE(panel->txt_gold_bonus()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_BONUS_ADDED), {"5"}),
              panel->txt_gold_bonus()->text())
        << "a bonus says what it adds";
    panel->reset();
    EXPECT_EQ("", panel->txt_score()->text());
}

}  // namespace
