/*
 * Tests the panel that announces a run's goal. set_stage_info() fills the stage layout with a
 * title, a goal line, icons and the move limit, set_survival_info() fills the survival layout, and
 * the call made last decides which of the two shows. show() and hide() fade the panel as a whole,
 * independent of its content. A second fixture adds the card tables and checks the card slots that
 * both layouts carry. Expected lines are built from the game's own text tables, and the phone's
 * clock is stepped through fades and picture loading.
 */
#include "stages/game/game_ui/start_mission/mission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "conf.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "stages/game/game_ui/busy_board.h"
#include "stages/game/game_ui/start_mission/layer_stage_mode.h"
#include "stages/game/game_ui/start_mission/layer_survival_mode.h"
#include "support/app/stepped_app.h"
#include "support/card_tables.h"
#include "support/game_settings.h"
#include "support/random_box_in_use.h"
#include "support/screenshot_file.h"
#include "runtime/core/random.h"
#include "ui/card_frame/small/card_frame.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/popups/built_art.h"

namespace {

namespace card_tables = kolu_test::card_tables;
using logic::lang::lang_enum;
using logic::stage_data::stage_data_enum;
using stage = logic::stage_data::data::stage_data;
using stages::game::game_ui::start_mission::mission;
using table = stages::game::game_ui::start_mission::mission_list::condition_table;

constexpr std::uint32_t CREATURE = 1;
// The stage's index, which is not the number the player sees: the fixture gives this stage level
// 37, and the title must show that.
constexpr std::uint32_t INDEX = 40;

std::string text_of(std::int32_t in_id) { return logic::lang::text_of(in_id); }
// Fills the template as the game does, so an expected line follows the current language table
// instead of a copied string.
std::string fill(std::int32_t in_id, std::initializer_list<std::string> in_values) {
    return logic::lang::lang_format::fill(text_of(in_id), in_values);
}
std::string tile_name(std::uint32_t in_tile) {
    return logic::tile::tile_info_manager::getInstance().get_name(logic::tile::to_tile_index(in_tile));
}

class mission_test : public ::testing::Test {
protected:
    // The language is set before the panel is made. Each chapter is given a length of 1000, so the
    // row's two chapters make the 2,000 of the distance lines; the first star's 12000 makes the
    // 12,000 of the score line.
    mission_test() {
        for (const char* atlas : {"ingame", "outgame", "common"}) art_.register_atlas(atlas);
        logic::lang::lang_manager::getInstance().set_lang(lang_enum::LANG_CHN);
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        stage::set_chapter_dist_source([](std::uint32_t) { return std::optional<std::uint32_t>(1000); });
        row_.set_index(INDEX);
        row_.set_condition_star1(12000);
        row_.set_chapter_vec({1, 2});
        logic::stage_data::info::stage_info_manager::getInstance().get_data(INDEX)->set_level_info(37, 0);
        panel_ = std::make_shared<mission>();
        phone_.stage().add_child(panel_);
    }
    // The distance source belongs to the class, not to row_, so it would stay in force for later
    // tests unless it is reset, as would the atlases in the registry.
    ~mission_test() override {
        stage::set_chapter_dist_source(nullptr);
        for (const char* atlas : {"ingame", "outgame", "common"}) rt::asset_registry::main().remove_atlas(atlas);
    }

    // Dereferences the layer unchecked, and line() and icons() go through it, so the tests use
    // these after set_stage_info() has filled the layout.
    const stages::game::game_ui::start_mission::layer_stage_mode& layer() const { return *panel_->stage_layer(); }
    std::string line() const { return layer().detail()->text(); }
    std::size_t icons() const { return layer().missions()->data().size(); }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    // Declared before panel_, which is handed its address, so the row outlives the panel.
    stage row_;
    std::shared_ptr<mission> panel_;
};

TEST_F(mission_test, each_run_kind_has_its_line_and_icons) {
    struct row {
        std::uint32_t base_type, clear_type;
        table conditions;
        std::size_t icons;
        std::string line;
    };
    // The cases turn on how many goals remain. A tile with a need of 0 drops out, so {1: 30, 2: 0}
    // counts as one goal and names its tile, while two real goals, or a chase plus a tile, get the
    // common multi-goal line. Tile 23 has a line of its own without a count. A run with no goal
    // left, or of clear type 4, has neither icon nor line.
    const row rows[] = {
        {0, stage_data_enum::CLEAR_TYPE_DISTANCE, {}, 1, fill(lang_enum::TXT_MISSION_DISTANCE, {"2,000"})},
        {0, stage_data_enum::CLEAR_TYPE_SCORE, {}, 1, fill(lang_enum::TXT_MISSION_SCORE, {"12,000"})},
        {0, 1, {}, 0, fill(lang_enum::TXT_MISSION_BONUS_GOLD_DISTANCE, {"2,000"})},
        {stage_data_enum::BASE_TYPE_CHASE, stage_data_enum::CLEAR_TYPE_DISTANCE, {}, 1,
         text_of(lang_enum::TXT_HELP_DESC_MISSION_ZIZI)},
        {stage_data_enum::BASE_TYPE_CHASE, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 10}}, 2,
         text_of(lang_enum::TXT_MULTI_MISSION)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 30}, {2, 0}}, 1,
         fill(lang_enum::TXT_MISSION_TILE, {tile_name(CREATURE), "30"})},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{23, 5}}, 1, text_of(lang_enum::TXT_MISSION_MAGIC_DICE)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 3}, {2, 8.7}}, 2, text_of(lang_enum::TXT_MULTI_MISSION)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 0}}, 0, ""},
        {0, 4, {}, 0, ""},
    };
    for (const row& each : rows) {
        row_.set_base_type(each.base_type);
        row_.set_type(each.clear_type);
        // The clear type goes in twice, on the row and as an argument, and the table keeps both
        // the same. The call succeeds even for runs without a line.
        ASSERT_TRUE(panel_->set_stage_info(&row_, &each.conditions, 25, false, each.clear_type));
        EXPECT_EQ(each.icons, icons()) << each.base_type << "/" << each.clear_type;
        EXPECT_EQ(each.line, line()) << each.base_type << "/" << each.clear_type;
        EXPECT_EQ(fill(lang_enum::TXT_STAGE, {"37"}), layer().title()->text());
    }
}

TEST_F(mission_test, one_icon_is_large_without_count_and_several_show_their_counts) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    const table one{{CREATURE, 30}};
    panel_->set_stage_info(&row_, &one, 25, false, stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    ASSERT_EQ(1u, icons());
    const auto& alone = *layer().missions()->data()[0];
    EXPECT_FALSE(alone.count_text()->visible());
    // The width is copied now because the next set_stage_info() fills the icon list anew, after
    // which the reference to the single icon must not be used.
    const double large = alone.icon()->width();
    // 8.7 is cut to 8, not rounded to 9. The table orders by tile, so tile 1 stands left of tile
    // 2.
    const table two{{CREATURE, 3}, {2, 8.7}};
    panel_->set_stage_info(&row_, &two, 25, false, stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    ASSERT_EQ(2u, icons());
    const auto& first = *layer().missions()->data()[0];
    const auto& second = *layer().missions()->data()[1];
    EXPECT_TRUE(first.count_text()->visible());
    EXPECT_EQ("3", first.count_text()->text());
    EXPECT_EQ("8", second.count_text()->text()) << "a fraction is cut off";
    EXPECT_LT(first.icon()->width(), large);
    EXPECT_LT(first.icon()->x(), second.icon()->x()) << "side by side in list order";
}

TEST_F(mission_test, the_move_limit_shows_only_for_a_limited_run) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_DISTANCE);
    // A distance run needs no tile conditions, so null is accepted for the table.
    panel_->set_stage_info(&row_, nullptr, 25, false, stage_data_enum::CLEAR_TYPE_DISTANCE);
    EXPECT_TRUE(layer().moves()->visible());
    EXPECT_EQ("25", layer().moves()->counter()->text()->text());
    // Minus one means no limit, and the display from the call before has to go.
    panel_->set_stage_info(&row_, nullptr, -1, false, stage_data_enum::CLEAR_TYPE_DISTANCE);
    EXPECT_FALSE(layer().moves()->visible());
}

TEST_F(mission_test, a_costume_trial_shows_its_line_and_refuses_other_clear_types) {
    // A trial accepts clear type 7 and shows neither icons nor moves, although a limit of 25 is
    // passed in.
    ASSERT_TRUE(panel_->set_stage_info(&row_, nullptr, 25, true, 7));
    EXPECT_EQ(0u, icons());
    EXPECT_FALSE(layer().moves()->visible());
    // Only six bytes from the middle of the raw text are looked for, so the check holds however
    // the rest of the line is filled. The text must have at least three bytes, or substr() throws.
    EXPECT_NE(std::string::npos, line().find(text_of(lang_enum::TXT_DRESS_TRIAL_DESC).substr(3, 6)));
    const std::string before = line();
    // A refused call must leave the layout untouched; the line copied before it shows that. A
    // missing row is refused as well, trial or not.
    EXPECT_FALSE(panel_->set_stage_info(&row_, nullptr, 25, true, 5));
    EXPECT_EQ(before, line()) << "nothing changes";
    EXPECT_FALSE(panel_->set_stage_info(nullptr, nullptr, 25, false, 0));
}

TEST_F(mission_test, survival_and_stage_layouts_take_turns) {
    ASSERT_TRUE(panel_->set_survival_info(3));
    ASSERT_TRUE(panel_->survival_layer());
    EXPECT_TRUE(panel_->survival_layer()->visible());
    EXPECT_FALSE(panel_->survival_layer()->random_box()->visible()) << "no box drawn for the run";
    // The text is copied so that it can be compared after the second call, which differs only in
    // the level.
    const std::string score = panel_->survival_layer()->best_score()->text();
    panel_->set_survival_info(7);
    EXPECT_EQ(score, panel_->survival_layer()->best_score()->text()) << "the level is not shown";
    // Each layout hides the other when it is filled. The survival layer is kept, only hidden, so
    // it can still be asked for its visibility.
    panel_->set_stage_info(&row_, nullptr, 25, false, 0);
    EXPECT_TRUE(layer().visible());
    EXPECT_FALSE(panel_->survival_layer()->visible());
    panel_->set_survival_info(1);
    EXPECT_FALSE(layer().visible());
}

// The start has already moved the drawn box into use (the pick is cleared).
TEST_F(mission_test, the_survival_layout_shows_the_box_while_one_is_in_use) {
    kolu_test::use_random_box(2);
    // Checks the test's own premise: with no pick left, the box in use is the only thing that can
    // make the layout show one.
    ASSERT_EQ(-1, logic::random_box::random_box_manager::getInstance().pick_index());
    ASSERT_TRUE(panel_->set_survival_info(3));
    EXPECT_TRUE(panel_->survival_layer()->random_box()->visible());
}

TEST_F(mission_test, fades_in_over_a_second_and_out_over_half) {
    EXPECT_FALSE(panel_->visible());
    EXPECT_FALSE(panel_->touchable());
    // Hiding the hidden panel must not start a fade, since a fade-out left running would count
    // against the show() that follows.
    panel_->hide();
    EXPECT_FALSE(panel_->is_fading()) << "hiding a hidden panel schedules nothing";
    panel_->show();
    phone_.step_ms(500);
    // The fade-in is linear over 1000 ms: half at 500 ms and full by 1050 ms.
    EXPECT_NEAR(0.5, panel_->alpha(), 0.05);
    phone_.step_ms(550);
    EXPECT_DOUBLE_EQ(1, panel_->alpha());
    panel_->hide();
    // Halfway through the 500 ms fade-out, show() is ignored. By 550 ms the panel is hidden, so a
    // caller that wants it back has to call show() again after the fade.
    phone_.step_ms(250);
    panel_->show();
    EXPECT_TRUE(panel_->is_fading()) << "a show during the fade-out does nothing";
    phone_.step_ms(300);
    EXPECT_FALSE(panel_->visible());
    EXPECT_TRUE(panel_->clear());
}

TEST_F(mission_test, screenshot_over_the_board) {
    phone_.stage().add_child_at(kolu_test::busy_board(), 0);
    row_.set_type(stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    const table two{{CREATURE, 30}, {2, 12}};
    panel_->set_stage_info(&row_, &two, 25, false, stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    panel_->show();
    // 1100 ms is past the fade-in, so the picture shows the panel at full alpha.
    phone_.step_ms(1100);
    kolu_test::save_screenshot(phone_.screenshot(), "start_mission_tiles.png");
    const table one{{CREATURE, 30}};
    panel_->set_stage_info(&row_, &one, -1, false, stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    // The panel stays shown while its content changes, so a short step is enough before the next
    // picture.
    phone_.step_ms(20);
    kolu_test::save_screenshot(phone_.screenshot(), "start_mission_one_tile.png");
    panel_->set_survival_info(2);
    phone_.step_ms(20);
    kolu_test::save_screenshot(phone_.screenshot(), "start_mission_survival.png");
}

// The equipped cards under either layout: the card shop opens at stage level
// 1 and the second slot at level 2, neither cleared unless a test clears it.
class mission_cards_test : public mission_test {
protected:
    // The index of the card that a test adds to the player's cards and equips.
    static constexpr std::int32_t WORN = 6;

    // The shipped card table is read as the desktop build reads it.
    kolu_test::game_settings local_settings_{R"({"build_mode":"local"})"};

    // The download address points at root_, and the small picture of each card is unpacked there,
    // so thumbnails load from local files. root_ is ready although it is declared last, because
    // members are initialised before this body. The two open_after() calls tie the shop to level 1
    // and the second slot to level 2.
    mission_cards_test() {
        conf::set_cdnurl(root_.string() + "/");
        card_tables::load_cards();
        for (const auto& card : logic::card::local_data::getInstance().data()) art_.unpack(root_, {card.filename_small()});
        card_tables::open_after(logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP, 1);
        card_tables::open_after(logic::reward::reward_enum::TYPE_ADD_CARD_SLOT, 2);
    }
    ~mission_cards_test() override { std::filesystem::remove_all(root_); }

    // Both getters go through a layer, so the matching set_stage_info() or set_survival_info() has
    // to come first.
    const ui::dress_room::equip_card::card_group* stage_cards() const { return panel_->stage_layer()->cards(); }
    const ui::dress_room::equip_card::card_group* survival_cards() const { return panel_->survival_layer()->cards(); }

    // The random number in the name keeps test processes that run at the same time from sharing,
    // and removing, one another's directory.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("kolu_mission_" + std::to_string(rt::random::entropy_u64()));
};

// Before the card shop opens the player has no cards: neither layout shows
// the slots (two padlocks on the card would tell nothing). Once it is
// open, both show them, the second slot locked until it opens too,
// untouchable and without the shop button.
TEST_F(mission_cards_test, the_slots_show_once_the_card_shop_is_open_untouchable_and_without_shop_button) {
    phone_.stage().add_child_at(kolu_test::busy_board(), 0);
    // Both layouts are set while the shop is still closed. The slot groups exist already and are
    // merely hidden, which is why the pointer and the visibility are checked apart.
    ASSERT_TRUE(panel_->set_stage_info(&row_, nullptr, 20, false, stage_data_enum::CLEAR_TYPE_DISTANCE));
    ASSERT_TRUE(panel_->set_survival_info(1));
    for (const auto* group : {stage_cards(), survival_cards()}) {
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->visible()) << "no padlocks before cards";
    }
    // Clearing level 1 opens the shop but not the second slot, which waits for level 2. Both
    // layouts are set again so that they take up the new state.
    card_tables::clear_stage(0, 1);
    ASSERT_TRUE(panel_->set_stage_info(&row_, nullptr, 20, false, stage_data_enum::CLEAR_TYPE_DISTANCE));
    ASSERT_TRUE(panel_->set_survival_info(1));
    panel_->show();
    phone_.step_ms(1100);
    for (const auto* group : {stage_cards(), survival_cards()}) {
        EXPECT_TRUE(group->visible());
        EXPECT_FALSE(group->need_show_shop_btn());
        EXPECT_DOUBLE_EQ(85, group->slot2()->x() - group->slot1()->x());
        EXPECT_FALSE(group->slot1()->lock()->visible()) << "the first slot is open";
        EXPECT_TRUE(group->slot2()->lock()->visible()) << "the second not yet";
        for (const auto& slot : {group->slot1(), group->slot2()}) {
            // A card index of -1 means that the slot holds no card; that goes for the open slot
            // and the locked one alike.
            EXPECT_EQ(-1, slot->card_index());
            EXPECT_FALSE(slot->card()->pic()->is_picture_shown()) << "the card back";
        }
    }
    // The panel takes no touches: a tap on the survival cards reaches the board.
    const rt::rect box = survival_cards()->slot1()->card()->bounds_in(&phone_.stage());
    const auto* hit = phone_.stage().hit_test({box.x + box.width / 2, box.y + box.height / 2});
    // Walks from the object hit up to the root, because a hit on a child of the panel would count
    // as a touch on the panel too. If nothing is hit the loop does not run and the check holds.
    for (const rt::display_object* node = hit; node; node = node->parent()) EXPECT_NE(panel_.get(), node);
}

TEST_F(mission_cards_test, a_run_with_a_worn_card_shows_its_thumbnail_with_the_open_slots_unlocked) {
    // Both levels are cleared, so both slots are open and any padlock still showing would be
    // wrong.
    card_tables::clear_stage(0, 1);
    card_tables::clear_stage(1, 2);
    // The card is added to the player's cards first and then put into slot 0, before the layout is
    // set, so that the layout finds it equipped.
    ASSERT_TRUE(logic::card::card_info_manager::getInstance().add_count(WORN));
    ASSERT_TRUE(logic::card::card_manager::getInstance().set_equip_index(0, WORN, false, false, false, false));
    phone_.stage().add_child_at(kolu_test::busy_board(), 0);
    ASSERT_TRUE(panel_->set_stage_info(&row_, nullptr, 20, false, stage_data_enum::CLEAR_TYPE_DISTANCE));
    panel_->show();
    // The thumbnail arrives some frames later. The loop ends as soon as it shows and gives up
    // after 200 frames, when the check below reports the failure instead of the test hanging.
    for (int i = 0; i < 200 && !stage_cards()->slot1()->card()->pic()->is_picture_shown(); ++i) phone_.frame();
    EXPECT_TRUE(stage_cards()->slot1()->card()->pic()->is_picture_shown());
    EXPECT_EQ(WORN, stage_cards()->slot1()->card_index());
    // The second slot is open but empty, so it has no card index and no padlock either.
    EXPECT_EQ(-1, stage_cards()->slot2()->card_index());
    EXPECT_FALSE(stage_cards()->slot1()->lock()->visible());
    EXPECT_FALSE(stage_cards()->slot2()->lock()->visible());
    phone_.step_ms(1100);
    kolu_test::save_screenshot(phone_.screenshot(), "start_mission_cards.png");

    ASSERT_TRUE(panel_->set_survival_info(1));
    // The survival layout has card views of its own, which load the picture separately, so the
    // wait is repeated.
    for (int i = 0; i < 200 && !survival_cards()->slot1()->card()->pic()->is_picture_shown(); ++i) phone_.frame();
    EXPECT_TRUE(survival_cards()->slot1()->card()->pic()->is_picture_shown());
    EXPECT_FALSE(survival_cards()->slot2()->lock()->visible());
    phone_.step_ms(20);
    kolu_test::save_screenshot(phone_.screenshot(), "start_mission_cards_survival.png");
}

}  // namespace
