#pragma once
// The end of a run on the real game screen, set up as the carpet leaves it:
// a run of the open road in play, then the board cleared, the HUD, pets
// and chaser hidden, the heroine in the middle column, the usual end scene
// and the gate scrolled into place with the companions at their result
// places, and the reward (if any) placed in the scene. The walk under test
// is then entered directly. Vibration requests and the closing of the
// new-item popup are recorded.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/reward/reward_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/hero/hero_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/game_end/obj/obstacle.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "runtime/text/text_field.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popups/new_item/new_item_gpu.h"

namespace walk_test {

using stages::game::state::game_end::state_stop_hero;

class walk_fixture : public play_test::play_fixture {
public:
    static constexpr int MIDDLE_COL = 3;

    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        ui::popups::new_item::new_item_gpu::install();
        auto& bus = logic::game::game_bus::getInstance();
        vibrate_sub_ = bus.add_listener(logic::game::game_enum::EVENT_VIBRATE, [this](rt::event& in_event) {
            vibrated_.push_back(in_event.data["data"].as_int());
        });
        hide_sub_ = bus.add_listener(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP,
                                     [this](rt::event&) { ++popup_closed_; });
    }
    void TearDown() override {
        vibrate_sub_ = {};
        hide_sub_ = {};
        play_fixture::TearDown();
    }

    static logic::reward::reward_data reward_of(std::uint32_t in_type, std::uint32_t in_count) {
        logic::reward::reward_data data;
        data.set_type(in_type);
        data.set_count(in_count);
        return data;
    }

    // A run of the open road brought to its goal; the success or the fail
    // ending set up with that reward in the scene.
    void open_at_goal(bool in_is_success, std::optional<logic::reward::reward_data> in_reward) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
        ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
        auto& stage = *screen();
        stage.set_visible_ui(false);
        if (auto* enemies = stage.monster_list()) enemies->reset();
        if (auto* chaser = stage.chaser()) chaser->hide();
        clear_board();
        if (auto* pets = stage.pet_list()) pets->hide();
        heroine().reset_target();
        heroine().stop_move_zigzag();
        heroine().set_target_tile_x(MIDDLE_COL);
        heroine().set_x(obj::character::hero::hero_enum::START_POS_X + logic::tile::tile_enum::TILE_WIDTH * MIDDLE_COL);
        heroine().hide_bubble_help(false);
        heroine().hide_move_count();

        auto& holder = *stage.bg_scene()->game_end();
        holder.show(1);
        friends().show();
        friends().set_result(true);
        stage.gate()->show();
        if (!in_is_success) {
            holder.set_visible_light(false);
            friends().set_fail();
            scene().show_obstacle();
        }
        scene().set_reward(in_reward, in_is_success, false);
        // The carpet's scroll, the companions coming down with it.
        while (holder.update(CARPET_STEP)) {
            stage.gate()->update(CARPET_STEP);
            friends().move(CARPET_STEP);
        }
        stage.set_fps(in_is_success ? stages::game::stage_field::FPS_HURRY : stages::game::stage_field::FPS_NORMAL);
    }
    void enter(stages::game::brain::play_state& in_state) { machine().change_state(&in_state); }

    static obj::character::hero::hero& heroine() { return *screen()->hero(); }
    static ui::figure::friend_::friend_list& friends() { return *screen()->friend_list(); }
    static ui::figure::friend_::companion& companion(std::size_t in_index) {
        return *friends().get_item(in_index);
    }
    static stages::game::game_end::scene::normal& scene() {
        return *screen()->bg_scene()->game_end()->normal();
    }
    static stages::game::game_end::obj::gift_box& box() { return *scene().gift_box(); }
    static stages::game::game_end::obj::obstacle& middle_obstacle() { return *scene().obstacle_vec()[1]; }
    // The question marks popping now, in the order they were made.
    static std::vector<std::shared_ptr<rt::display_object>> questions() { return screen()->pop_effect()->children(); }

    // Frames until the condition holds; how many it took (-1 when never).
    int frames_to(const std::function<bool()>& in_done, int in_max = 1200) {
        for (int count = 0; count <= in_max; ++count) {
            if (in_done()) return count;
            phone_.frame();
        }
        return -1;
    }
    static bool in_state(const stages::game::brain::play_state& in_state) { return current() == &in_state; }
    // Frames until the new-item popup has opened; it names that reward.
    void expect_popup_with(const logic::reward::reward_data& in_reward) {
        using ui::popups::new_item::new_item_gpu;
        const auto opened = [] {
            auto popup = find_popup<new_item_gpu>();
            return popup && popup->visible();
        };
        ASSERT_GE(frames_to(opened, 300), 0);
        auto popup = find_popup<new_item_gpu>();
        ASSERT_NE(nullptr, popup->txt_desc());
        EXPECT_EQ(new_item_gpu::description_of(in_reward), popup->txt_desc()->text());
    }

    std::vector<int> vibrated_;
    int popup_closed_ = 0;

private:
    static constexpr double CARPET_STEP = 35;

    static void clear_board() {
        auto* grid = screen()->tile_list()->container_tiles();
        for (int row = 0; row < static_cast<int>(grid->length()); ++row)
            for (int col = 0; col < static_cast<int>(logic::tile::tile_enum::TILE_MAX_COL); ++col)
                if (auto tile = grid->get_tile(col, row)) grid->remove_tile_totally(tile, false);
    }

    rt::subscription vibrate_sub_;
    rt::subscription hide_sub_;
};

}  // namespace walk_test
