// World 6's arrival in the whole program, offline: world 5 behind the
// player and world 6 unlocked, the map leaves for the prologue screen's
// world 6 pictures; the start button on their last page brings the map
// back, the companions' talk is tapped on, and the story ends on the
// first world 6 stage's start info. The story is marked told as it starts:
// closing the program in the middle of it does not tell it again.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "arrival_road_fixture.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/achievement/achievement_info_data.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/stage_prologue.h"
#include "support/app/first_start_road.h"
#include "support/app/program_restart.h"
#include "support/app/whole_program.h"
#include "support/recorded_story.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/world6/type_world6_start.h"
#include "ui/util/gpu/button.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/popups/chapter_book/chapter_book.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world6::type_world6_start;

struct tuto_world6_arrival_road_test : kolu_test::arrival_road_fixture {
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD6_START);
    }
    static std::shared_ptr<stages::prologue::stage_prologue> pictures() {
        return whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
    }
    // World 5 cleared and world 6 unlocked, as its boss's first win leaves them.
    void reach_world_6() {
        // The intro left stage 1's start info open: closed, as a player would.
        ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_START_INFO);
        arrive_at(6);
    }
    // The world 6 pictures shown whole.
    bool pictures_shown() {
        return program->run_until([] {
            auto s = pictures();
            return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id() && s &&
                   s->is_loaded_prologue() && s->visible();
        });
    }
    // Leafs to the last picture and presses its start.
    bool leaf_through() {
        for (int page = 0; page < stages::prologue::prologue::WORLD6_PAGE_COUNT && !pictures()->pages()->is_last_page();
             ++page) {
            program->tap(*pictures()->right_arrow());
            program->frames(10);
        }
        if (!pictures()->pages()->is_last_page()) return false;
        program->tap(*pictures()->start_button());
        return true;
    }
    // No popup stands over the pictures (they lie under the popup layer),
    // and their arrow takes a tap.
    void expect_pictures_take_taps() {
        program->frames(30);
        const auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
        EXPECT_EQ(top, nullptr) << "popup " << (top ? top->kind() : 0) << " stands over the pictures";
        const std::size_t page = pictures()->pages()->page_index();
        program->tap(*pictures()->right_arrow());
        program->frames(10);
        EXPECT_EQ(page + 1, pictures()->pages()->page_index()) << "the arrow took the tap";
    }
};

TEST_F(tuto_world6_arrival_road_test, the_gate_of_world_6_tells_its_pictures_and_talk_into_the_first_stages_start_info) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    reach_world_6();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD6_START));
    ASSERT_TRUE(pictures_shown());
    EXPECT_EQ(stages::prologue::prologue::WORLD6_PAGE_COUNT, pictures()->pages()->page_count());
    EXPECT_TRUE(told()) << "marked as it starts";
    ASSERT_TRUE(leaf_through()) << "on page " << pictures()->pages()->page_index();
    ASSERT_TRUE(program->run_until([] {
        return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id() &&
               type_world6_start::STEP_NARRATION == lessons().current_step();
    }));
    EXPECT_EQ(type_world6_start::STEP_SHOW_START_INFO, play_until());
    EXPECT_FALSE(lessons().is_playing());
    ASSERT_TRUE(start_info_shown());
    EXPECT_EQ(kolu_test::world_of_level(6).root_stage()->index(), start_info()->stage_index());
}

TEST_F(tuto_world6_arrival_road_test, a_program_closed_in_the_middle_of_the_story_does_not_tell_it_again) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    reach_world_6();
    ASSERT_TRUE(pictures_shown());
    ASSERT_TRUE(leaf_through());
    // Closed in the companions' talk.
    EXPECT_LE(6u, play_until(6));
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD6_START));
    kolu_test::restart_program(program);
    ASSERT_TRUE(back_to_the_map());
    EXPECT_TRUE(told()) << "the help store kept it";
    reach_world_6();
    program->frames(10);
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(stage_enum::ID_WORLD, whole_program::screens()->current_stage_id()) << "no pictures either";
}

// The road a player takes: world 5 behind her, world 6 entered through
// its chapter book, which closes as the world opens. The pictures, which
// lie under the popups, then stand with none over them, so their arrows
// and start take her taps.
TEST_F(tuto_world6_arrival_road_test, entered_through_its_chapter_book_the_pictures_take_their_taps) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_START_INFO);
    kolu_test::reach_world(6);
    logic::world::info::world_info_manager::getInstance().set_unlock(6, false, false);
    // World 5 won with all its stars, as its book asks.
    std::set<const logic::world::connection_data*> seen;
    for (auto* node = kolu_test::world_of_level(5).root_stage(); node && seen.insert(node).second; node = node->first_next())
        logic::stage_data::info::stage_info_manager::getInstance()
            .get_data(static_cast<std::uint32_t>(node->index()))
            ->set_info(100, 3);
    logic::world::info::world_info_manager::getInstance().repair_stars_from_stages();
    logic::user::user_data::getInstance().set_gold(1e7);
    const auto& world6 = kolu_test::world_of_level(6);
    ASSERT_TRUE(ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_CHAPTER_BOOK,
                                                                 rt::payload(static_cast<std::int64_t>(world6.index()))));
    using ui::popups::chapter_book::chapter_book;
    ASSERT_TRUE(program->run_until([] { return whole_program::popped_in<chapter_book>(common_lib::layer::layer_enum::LAYER_POPUP); }));
    auto book = whole_program::on_layer<chapter_book>(common_lib::layer::layer_enum::LAYER_POPUP);
    ASSERT_NE(book->enter_button(), nullptr);
    ASSERT_TRUE(book->enter_button()->visible()) << "world 5 won, world 6 may be entered";
    program->tap(*book->enter_button());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD6_START));
    ASSERT_TRUE(pictures_shown());
    expect_pictures_take_taps();
}

// The map loaded at world 6's gate with world 6's story untold, an arrival
// offer due (an achievement's progress): the story takes the map's show,
// and the offer waits for it, so that nothing stands over the pictures,
// whose buttons lie under the popups.
TEST_F(tuto_world6_arrival_road_test, the_map_loaded_at_its_gate_holds_its_arrival_offers_while_the_pictures_show) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_START_INFO);
    kolu_test::reach_world(6);
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    progress.add_value(0, 0, 1);
    ASSERT_NE(progress.get_info(0), nullptr);
    progress.get_info(0)->set_need_show_alarm(true);
    // The map comes again (from another screen), and loads anew.
    ASSERT_TRUE(whole_program::screens()->change_stage(stage_enum::ID_IDLE));
    program->frames(2);
    ASSERT_TRUE(whole_program::screens()->change_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(program->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_WORLD6_START); }, 60 * 60));
    ASSERT_TRUE(pictures_shown());
    EXPECT_TRUE(progress.get_info(0)->need_show_alarm()) << "the offer waits";
    expect_pictures_take_taps();
}

}  // namespace
