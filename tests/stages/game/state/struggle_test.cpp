// The struggle on the real game screen: a road of one creature kind blocks
// the heroine, the countdown runs with her bubbles and the vibration
// requests, a move that frees her sends the run back to play, and the
// break-tile button and the thunder shield break her way open. What
// blocks her is drawn in front of her, on the README's phone and at the
// design size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/world_tables_fixture.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/break_tile/btn_break_tile.h"
#include "stages/game/game_ui/bubble_help/bubble_help.h"
#include "stages/game/game_ui/count_down/help_count.h"
#include "stages/game/scene/scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/state/game_end/state_end_chaser_appear.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/blocking_tile_front.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "support/random_box_in_use.h"
#include "ui/util/gpu/button.h"

namespace {

using logic::enums;
using logic::tile::tile_enum;
using play_test::name_of;
using stages::game::state::state_play;
using stages::game::state::state_shield;
using stages::game::state::state_shield_one_tile;
using stages::game::state::state_struggle;
using stages::game::state::util::util_state;

// Steers a live run into a blockage and reads what the screen, the run and the state singletons
// say frame by frame. A test opens a stage up to play, puts tiles in her way with lay_ahead or
// lay_wall_row, and lets states_until step frames until the struggle begins. From there it waits,
// clears the blocking tile or taps the button, and checks which state follows. The accessors
// dereference the open screen and look it up anew at each call, so a stage must be open before one
// of them is used. Vibration events arrive beside this through a bus listener and pile up in one
// list.
class struggle_test : public play_test::play_fixture {
protected:
    using play_fixture::play_fixture;

    // A fatal assertion in the base set-up only returns from that function, so the result is asked
    // for here before the singletons are touched. The listener captures this fixture, which is why
    // TearDown gives the subscription up first, before the base takes the game down.
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // A player who knows the blocking tips: they would pause the run.
        auto& helps = logic::help::help_manager::getInstance();
        helps.push_data(logic::help::help_enum::TYPE_BLOCK_TILE, false, false);
        helps.push_data(logic::help::help_enum::TYPE_BLOCK_WALL, false, false);
        vibrations_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_VIBRATE, [this](rt::event& in_event) { vibrated_.push_back(in_event.data["data"].as_int()); });
    }
    void TearDown() override {
        vibrations_ = {};
        play_fixture::TearDown();
    }

    // Ends with the run in play or with a fatal failure. As ASSERT macros merely return from the
    // function they stand in, callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void open_in_play(std::uint32_t in_chapter) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, in_chapter)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    static stages::game::tile::container::container_tiles& grid() { return *screen()->tile_list()->container_tiles(); }
    static obj::character::hero::hero& heroine() { return *screen()->hero(); }
    // A tile of that index in that column of the row ahead of her.
    static std::shared_ptr<obj::tile::tile> lay_ahead(int in_col, std::uint32_t in_index, int in_rows_ahead = 1) {
        // Rows count upwards ahead of her. With her in row 5 and one row ahead the target is row
        // 6, so rows are pushed until the length is 7. The length is cast to int because the row
        // is signed.
        const int row = heroine().current_tile_y() + in_rows_ahead;
        while (static_cast<int>(grid().length()) <= row)
            grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
        // The cell is emptied first, so the new tile takes the place of whatever the stage had put
        // there.
        if (auto old = grid().get_tile(in_col, row)) grid().remove_tile_totally(old, false);
        return grid().make_tile(in_col, row, logic::tile::to_tile_index(in_index));
    }
    // Fills all columns of the next row, so there is no gap beside her to slip through.
    static void lay_wall_row() {
        for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col)
            lay_ahead(col, logic::tile::to_number(tile_enum::TILE_WALL));
    }
    // A removed tile lives on through the test's shared pointer and still knows its last cell.
    // Being on the board therefore means that the grid gives back this same object for that cell;
    // another tile in its place counts as gone.
    static bool on_board(const std::shared_ptr<obj::tile::tile>& in_tile) {
        return in_tile == grid().get_tile(in_tile->array_pos_x(), in_tile->array_pos_y());
    }
    // An empty string stands for no bubble, a hidden one and one without a text field alike, so
    // callers need a single check.
    static std::string bubble_text() {
        auto* bubble = heroine().bubble_help();
        return bubble && bubble->visible() && bubble->text() ? bubble->text()->text() : "";
    }
    // Presses and releases the middle of the break-tile button, a frame apart.
    void tap_break_tile() {
        auto* button = screen()->ui_scene()->btn_break_tile();
        auto& app = phone_.app().app();
        // Measured once, before the press, so that both events land on the same point whatever the
        // pressed button does in the frame between. No frame follows the release; the caller runs
        // the next ones.
        const rt::rect box = button->btn()->bounds_in(app.get_stage().get());
        app.pointer_down(box.x + box.width / 2, box.y + box.height / 2);
        phone_.frame();
        app.pointer_up(box.x + box.width / 2, box.y + box.height / 2);
    }

    // The pixels a node covers wholly on the screen: drawn alone on black
    // and on white, where both pictures agree.
    static std::vector<bool> opaque_pixels(rt::display_object& io_node, int in_width, int in_height) {
        // Renders the node with its transformation to the root, so its pixels fall where they do
        // on the whole screen. The size passed in must be that of the screenshots the mask is
        // compared with.
        const auto alone = [&](std::uint32_t in_ground) {
            rt::headless_renderer target(in_width, in_height);
            rt::painter painter(target);
            painter.begin_frame(in_ground);
            io_node.render(painter, io_node.transformation_to(nullptr), 1);
            painter.end_frame();
            return target.pixels();
        };
        const rt::bitmap on_black = alone(0x000000), on_white = alone(0xFFFFFF);
        std::vector<bool> opaque(static_cast<std::size_t>(in_width * in_height));
        // A half transparent red comes out near (128, 0, 0) on black and (255, 128, 128) on white,
        // so it differs and is left out, and so does a pixel the node never touches. A solid one
        // hides the ground and is equal in both.
        for (int y = 0; y < in_height; ++y)
            for (int x = 0; x < in_width; ++x)
                opaque[static_cast<std::size_t>(y * in_width + x)] = on_black.pixel(x, y) == on_white.pixel(x, y);
        return opaque;
    }
    // Her body stands over the cell that blocks her: the tile there is
    // drawn in front of her, so each pixel of its picture looks the same
    // with her as without her (her bubble, which speaks beside it, left out).
    void expect_blocker_in_front(const std::string& in_what) {
        obj::tile::tile* block = screen()->find_collision_tile();
        ASSERT_TRUE(block) << "something blocks her";
        const rt::rect cell = block->bounds_in(nullptr);
        const rt::rect her = heroine().bounds_in(nullptr);
        // The overlap in height is the lower of the two tops taken from the higher of the two
        // bottoms. A cell from 100 to 190 and a heroine from 140 to 260 share 190 - 140 = 50, more
        // than the 30 asked for. Without this overlap she could not hide the tile at all and the
        // pixel check would pass for nothing.
        ASSERT_GT(std::min(cell.bottom(), her.bottom()) - std::max(cell.y, her.y), cell.height / 3)
            << "she stands over the cell";
        auto* bubble = heroine().bubble_help();
        bubble->set_visible(false);
        // The two pictures are taken with no frame run between them and differ in her visibility
        // alone. Both flags are set back afterwards, so the picture stored at the end shows the
        // full scene.
        const rt::bitmap with_her = phone_.app().screenshot();
        heroine().set_visible(false);
        const rt::bitmap without_her = phone_.app().screenshot();
        heroine().set_visible(true);
        bubble->set_visible(true);
        const std::vector<bool> tile = opaque_pixels(*block, with_her.width(), with_her.height());
        int hidden = 0, pixels = 0;
        for (int y = 0; y < with_her.height(); ++y)
            for (int x = 0; x < with_her.width(); ++x) {
                // Pixels the tile does not cover wholly are skipped: she may rightly show through
                // or beside them.
                if (!tile[static_cast<std::size_t>(y * with_her.width() + x)]) continue;
                ++pixels;
                if (with_her.pixel(x, y) != without_her.pixel(x, y)) ++hidden;
            }
        // At least a quarter of the cell has to be solid, for a cell of 90 by 90 more than 2025
        // pixels. An empty mask would otherwise give zero hidden pixels and a false pass.
        ASSERT_LT(cell.width * cell.height / 4, pixels) << "the tile has a picture";
        EXPECT_EQ(0, hidden) << "of the tile's " << pixels << " pixels, hidden by her";
        // The width in the name keeps the pictures of the two screen sizes from overwriting each
        // other.
        shoot("struggle_blocker_" + std::to_string(with_her.width()) + "_" + in_what + ".png");
    }
    // A creature in her column of an open road, one row ahead: she cannot
    // turn aside while it touches her.
    void blocked_ahead_in_her_column() {
        ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
        // The 3 is the tile index; the distance is the default of one row.
        lay_ahead(heroine().current_tile_x(), 3);
        ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
        // Twenty frames are a third of a second, well inside the struggle's three seconds, so she
        // is still blocked when the caller looks.
        frames(20);
    }
    // Creatures along the board's last row, the stage's end reserved: the
    // board runs down to them and stops there.
    void blocked_on_the_last_row() {
        ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
        // Set before the board has run on, while its present last row is still to come.
        run().set_is_reserved_stage_end(true);
        // This number is good for laying the creatures only. By the time she is blocked the rows
        // may have been renumbered, so the check below works out the last row afresh.
        const int last = static_cast<int>(grid().length()) - 1;
        for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col) {
            if (auto old = grid().get_tile(col, last)) grid().remove_tile_totally(old, false);
            grid().make_tile(col, last, logic::tile::to_tile_index(3));
        }
        // The limit is double that of the other tests, because the board has to run down all its
        // rows first.
        const auto seen = states_until(&state_struggle::getInstance(), 1200);
        ASSERT_EQ("struggle", seen.back()) << testing::PrintToString(seen);
        // (Rows dropped at the bottom meanwhile renumber the rest.)
        ASSERT_EQ(static_cast<int>(grid().length()) - 1, screen()->find_collision_tile()->array_pos_y())
            << "the last row blocks her";
        frames(20);
    }

    // The number carried by each vibration event, in order of arrival. It is compared as a whole
    // list, so an extra or misplaced request fails too.
    std::vector<std::int64_t> vibrated_;
    rt::subscription vibrations_;
};

// Runs the same scenes on a screen of 384 by 683 through the inherited constructor, where the tile
// in front has to line up with the board at another scale.
class struggle_small_phone_test : public struggle_test {
protected:
    struggle_small_phone_test() : struggle_test(384, 683) {}
};

TEST_F(struggle_test, what_blocks_her_ahead_is_drawn_in_front_of_her) {
    ASSERT_NO_FATAL_FAILURE(blocked_ahead_in_her_column());
    expect_blocker_in_front("ahead");
}

TEST_F(struggle_test, what_blocks_her_on_the_boards_last_row_is_drawn_in_front_of_her) {
    ASSERT_NO_FATAL_FAILURE(blocked_on_the_last_row());
    expect_blocker_in_front("last_row");
}

TEST_F(struggle_small_phone_test, what_blocks_her_ahead_is_drawn_in_front_of_her) {
    ASSERT_NO_FATAL_FAILURE(blocked_ahead_in_her_column());
    expect_blocker_in_front("ahead");
}

TEST_F(struggle_small_phone_test, what_blocks_her_on_the_boards_last_row_is_drawn_in_front_of_her) {
    ASSERT_NO_FATAL_FAILURE(blocked_on_the_last_row());
    expect_blocker_in_front("last_row");
}

// Follows one tile through both ends of the copy's life: listed while it blocks her, dropped once
// it is cleared and the run is back in play.
TEST_F(struggle_test, the_front_copy_follows_the_tile_that_blocks_her_and_goes_with_the_struggle) {
    ASSERT_NO_FATAL_FAILURE(blocked_ahead_in_her_column());
    auto* front = screen()->blocking_tile_front();
    ASSERT_TRUE(front);
    const auto shown = front->shown();
    ASSERT_EQ(1u, shown.size());
    // Compares addresses: the entry listed is the blocking tile object itself, which is why its
    // grid position can be read from it below.
    EXPECT_EQ(screen()->find_collision_tile(), shown[0].get());
    EXPECT_EQ(nullptr, front->hit_test({0, 0})) << "touches go to the board";
    // Cleared away, the tile frees her and the copy goes.
    grid().remove_tile_totally(grid().get_tile(shown[0]->self<obj::tile::tile>()->array_pos_x(),
                                               shown[0]->self<obj::tile::tile>()->array_pos_y()),
                               false);
    // Five frames are far fewer than the struggle has left, so it is the cleared tile that ends it
    // and not the clock.
    ASSERT_EQ("play", states_until(&state_play::getInstance(), 5).back());
    EXPECT_TRUE(front->shown().empty());
}

TEST_F(struggle_test, an_add_time_card_worn_lengthens_the_struggle_by_its_seconds) {
    // A table of one card, whose "i" is the 4 equipped next and whose "a_v" is the 2 seconds
    // expected on top: 3 + 2 = 5. The card is loaded, then worn, and both come before the stage is
    // opened.
    logic::card::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"i": 4, "a_t": 4, "a_v": 2}])"), false);
    logic::card::card_manager::getInstance().set_equip_index(1, 4, false, false, false, true);
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    ASSERT_EQ((std::vector<std::string>{"play", "struggle"}), states_until(&state_struggle::getInstance(), 600));
    EXPECT_DOUBLE_EQ(state_struggle::DURATION + 2, state_struggle::getInstance().duration());
}

// The box a survival start put in use stays in force for the story runs after it.
TEST_F(struggle_test, a_struggle_time_box_in_use_lengthens_a_story_runs_struggle_by_its_seconds) {
    // A box table of one row, put in use before the run opens. Its "v" of 2 makes the struggle
    // last 3 + 2 = 5 seconds.
    kolu_test::use_random_box(R"([{"i": 0, "t": 4, "v": 2}])", 0);
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    ASSERT_EQ((std::vector<std::string>{"play", "struggle"}), states_until(&state_struggle::getInstance(), 600));
    EXPECT_DOUBLE_EQ(state_struggle::DURATION + 2, state_struggle::getInstance().duration());
}

TEST_F(struggle_test, a_blocked_heroine_struggles_three_seconds_with_countdown_bubbles_and_vibration) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    const auto seen = states_until(&state_struggle::getInstance(), 600);
    ASSERT_EQ((std::vector<std::string>{"play", "struggle"}), seen);
    auto& struggle = state_struggle::getInstance();
    EXPECT_EQ(1, struggle.collision_tile_index()) << "the creature that blocks her";
    EXPECT_DOUBLE_EQ(state_struggle::DURATION, struggle.duration());
    EXPECT_TRUE(screen()->brain().is_struggle_mode());
    // The player may still move tiles while she struggles; that is how she can be freed.
    EXPECT_TRUE(screen()->brain().is_enable_tile_move_mode());
    EXPECT_FALSE(screen()->ui_scene()->btn_break_tile()->visible()) << "no one-tile shields";

    // Announcements sampled frame by frame: countdown 2, 1, 0, each with a new bubble.
    auto* count = screen()->help();
    // A value is added only when it differs from the one before, so some 180 sampled frames shrink
    // to 2, 1, 0. Two equal bubble texts in a row would count as one, hence three entries also
    // show that the text changes.
    std::vector<std::int32_t> counts;
    std::vector<std::string> bubbles;
    const double board_y = screen()->tile_list()->y();
    int frames_run = 0;
    // The cap of 240 lies above the expected 180 frames, so a struggle that never ends fails the
    // checks below instead of looping for good.
    for (; frames_run < 240 && !struggle.is_hero_dead(); ++frames_run) {
        if (count->visible() && (counts.empty() || counts.back() != count->index())) counts.push_back(count->index());
        if (const std::string now = bubble_text(); !now.empty() && (bubbles.empty() || bubbles.back() != now))
            bubbles.push_back(now);
        phone_.frame();
    }
    EXPECT_EQ((std::vector<std::int32_t>{2, 1, 0}), counts);
    EXPECT_EQ(3u, bubbles.size());
    EXPECT_TRUE(struggle.is_hero_dead());
    // 3 seconds at 60 frames make 180, with two frames allowed for where the sampling starts and
    // stops.
    EXPECT_NEAR(180, frames_run, 2) << "three seconds of frames";
    EXPECT_DOUBLE_EQ(board_y, screen()->tile_list()->y()) << "the board stood still";
    // One short request per announced second and the long one when the time is up.
    EXPECT_EQ((std::vector<std::int64_t>{300, 300, 300, 1000}), vibrated_);
    // Caught by the chaser: the run ends.
    EXPECT_EQ(&stages::game::state::game_end::state_end_chaser_appear::getInstance(), current());
    EXPECT_EQ(static_cast<std::uint32_t>(enums::DEAD_REASON_CHASER), run().dead_reason());
}

TEST_F(struggle_test, freed_by_a_move_before_the_time_runs_out_she_plays_on_and_thanks) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    // A full row, so that she is blocked whichever column she is in.
    for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col) lay_ahead(col, 1);
    ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
    // 150 frames are 2.5 of the 3 seconds: late enough for the last second, early enough that she
    // is not lost yet.
    frames(150);
    ASSERT_EQ("struggle", name_of(current()));
    // The player clears what blocks her in the last second.
    for (int i = 0; i < 4; ++i)
        if (auto* block = screen()->find_collision_tile())
            grid().remove_tile_totally(grid().get_tile(block->array_pos_x(), block->array_pos_y()), false);
    // The loop asks again after each removal, since another tile may be touching her, and stops
    // looking after four. This makes sure that none is left, or the return to play below would
    // prove nothing.
    ASSERT_EQ(nullptr, screen()->find_collision_tile());
    ASSERT_EQ("play", states_until(&state_play::getInstance(), 5).back());
    EXPECT_FALSE(state_struggle::getInstance().is_hero_dead());
    // Leaving the struggle forgets the blocker, so a later one does not start with an old index.
    EXPECT_EQ(state_struggle::NO_TILE, state_struggle::getInstance().collision_tile_index());
    EXPECT_FALSE(screen()->help()->visible());
    EXPECT_FALSE(bubble_text().empty()) << "she thanks the player";
    // The position is compared over two frames because the board stands still throughout a
    // struggle; a change means that it is really moving, not merely that the state has changed.
    const double before = screen()->tile_list()->y();
    frames(2);
    EXPECT_NE(before, screen()->tile_list()->y()) << "the board runs again";
}

TEST_F(struggle_test, blocked_by_a_wall_past_the_time_the_run_ends_for_the_wall) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    lay_wall_row();
    ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
    // Any state other than the struggle ends the wait, and the next line says which it must be.
    // The 240 frames leave a second beyond the struggle's three.
    ASSERT_TRUE(frames_until([] { return &state_struggle::getInstance() != current(); }, 240));
    EXPECT_EQ(&stages::game::state::game_end::state_end_chaser_appear::getInstance(), current());
    // Same closing state as with a creature, but another reason: what blocks her when the time is
    // up decides it.
    EXPECT_EQ(static_cast<std::uint32_t>(enums::DEAD_REASON_WALL), run().dead_reason());
}

TEST_F(struggle_test, the_break_tile_button_breaks_the_wall_in_her_cell_without_score) {
    // The knight costume brings three one-tile shields.
    ASSERT_TRUE(logic::dress_room::full_set::full_set_manager::getInstance().set_trial(
        logic::dress_room::full_set::full_set_enum::TYPE_KNIGHT));
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    // The costume is put on trial before the stage opens, and the run begins with its three
    // shields.
    ASSERT_EQ(3, heroine().shield_one_tile_count());
    lay_wall_row();
    ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
    EXPECT_EQ(enums::COLLISION_RESULT_WALL, util_state::check_hero_collision(*screen()));
    auto* button = screen()->ui_scene()->btn_break_tile();
    ASSERT_TRUE(button->visible()) << "a wall cannot be moved";
    EXPECT_EQ(3, button->count());
    obj::tile::tile* touching = screen()->find_collision_tile();
    ASSERT_NE(nullptr, touching);
    // The grid hands out a shared pointer, which keeps the wall alive after it is broken; the raw
    // pointer above could not be asked about afterwards.
    const auto wall = grid().get_tile(touching->array_pos_x(), touching->array_pos_y());
    // The button breaks her own cell, so the wall touching her has to be the one there. Were it a
    // neighbour, the checks below would look at the wrong cell.
    ASSERT_EQ(heroine().current_tile_x(), wall->array_pos_x()) << "the wall in her own cell";
    ASSERT_EQ(heroine().current_tile_y(), wall->array_pos_y());
    const int col = wall->array_pos_x();
    const int row = wall->array_pos_y();
    const std::uint32_t score = run().score();
    frames(2);
    tap_break_tile();
    // The list holds no "struggle": the release has already moved the run on before the first name
    // is taken.
    const auto seen = states_until(&stages::game::state::time_stop::state_time_stop::getInstance(), 120);
    EXPECT_EQ((std::vector<std::string>{"shield one tile", "time stop"}), seen);
    EXPECT_EQ(2, heroine().shield_one_tile_count());
    EXPECT_FALSE(on_board(wall));
    EXPECT_EQ(nullptr, grid().get_tile(col, row));
    // The neighbour to the left must have survived, which needs her to stand right of the first
    // column.
    EXPECT_NE(nullptr, grid().get_tile(col - 1, row)) << "only her cell breaks";
    EXPECT_EQ(score, run().score());
    EXPECT_DOUBLE_EQ(0, screen()->get_scene()->x()) << "the shaking is over";
    EXPECT_DOUBLE_EQ(0, screen()->get_scene()->y());
    // The shield's crawl of a time stop, then play.
    EXPECT_EQ((std::vector<std::string>{"time stop", "time stop end", "play"}),
              states_until(&state_play::getInstance(), 400));
}

TEST_F(struggle_test, the_thunder_shield_breaks_eight_cells_round_her_when_the_time_runs_out) {
    // Made free before the stage opens, so the shield is at hand when the time runs out. No button
    // is pressed in this test.
    logic::item::item_info_manager::getInstance().set_free(0, true);
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
    // Her cell is noted before the shield goes off, as the pattern is laid out from it.
    const int col = heroine().current_tile_x();
    const int row = heroine().current_tile_y();
    // Coins and items in the pattern stay.
    const auto coin = lay_ahead(col, logic::tile::to_number(tile_enum::TILE_COIN), 3);
    const std::uint32_t score = run().score();
    const auto* stop = &stages::game::state::time_stop::state_time_stop::getInstance();
    // Stepped by hand rather than with states_until, because the shaking has to be sampled in the
    // same frames. The 400 frames cover the 180 of the struggle and the shield after it.
    std::vector<std::string> seen{"struggle"};
    bool shook = false;
    for (int i = 0; i < 400 && current() != stop; ++i) {
        phone_.frame();
        // Latched: one frame with the scene off its place is enough, since the offset is back at
        // zero by the end.
        shook = shook || 0 != screen()->get_scene()->x();
        if (seen.back() != name_of(current())) seen.push_back(name_of(current()));
    }
    EXPECT_EQ((std::vector<std::string>{"struggle", "shield", "time stop"}), seen);
    EXPECT_TRUE(shook);
    EXPECT_DOUBLE_EQ(0, screen()->get_scene()->x());
    // With her at column 3, row 10 these are columns 2 to 4 of rows 10 and 11 and column 3 of row
    // 12, seven cells in all. The coin laid at row 13 is the eighth of the pattern and is checked
    // on its own.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {col, row}, {col - 1, row}, {col + 1, row}, {col, row + 1}, {col - 1, row + 1}, {col + 1, row + 1}, {col, row + 2}})
        EXPECT_EQ(nullptr, grid().get_tile(x, y)) << x << ", " << y;
    EXPECT_TRUE(on_board(coin));
    // Unlike the break-tile button, which leaves the score as it was.
    EXPECT_LT(score, run().score()) << "each broken tile scores";
}

}  // namespace
