#pragma once
// The sandbox board with the run's enemies: the enemy list and the HUD's
// column warnings under the stage root, known to the stand-in game screen,
// the shipped enemy figures unpacked and a small enemy table loaded.
#include <memory>
#include <string>

#include "logic/enums.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/tile/board_fixture.h"

namespace stages_test {

class enemy_fixture : public board_fixture {
protected:
    // Ball: 1 × 1, 300 px/s, 2 s warning, a breaker. Robot: 2 wide, 200
    // px/s, 3 s. Sickle: 400 px/s once it attacks, 2.5 (two blinks), a breaker.
    static constexpr const char* ENEMY_TABLE = R"([
        {"width": 1, "height": 1, "vel": 300, "count": 2, "is_break": 1},
        {"width": 2, "height": 1, "vel": 200, "count": 3, "is_break": 0},
        {"width": 1, "height": 1, "vel": 400, "count": 2.5, "is_break": 1}])";

    enemy_fixture() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/monster/ball.pack", "images/skeleton_anim/monster/robot.pack",
                                    "images/skeleton_anim/monster/sickle1.pack"});
        EXPECT_EQ(report::loaded, load(table(), obj::monster::local_data::FILENAME, ENEMY_TABLE));
        enemies_ = std::make_shared<obj::monster::monster_list>(stage_);
        dangers_ = std::make_shared<stages::game::game_ui::danger::danger_list>(stage_);
        stage_.monsters = enemies_.get();
        stage_.dangers = dangers_.get();
        phone_.stage().add_child(enemies_);
        phone_.stage().add_child(dangers_);
    }
    ~enemy_fixture() override {
        dangers_->clear();
        enemies_->clear();
        table().reset_load();
    }

    static obj::monster::local_data& table() { return obj::monster::local_data::getInstance(); }
    static const obj::monster::monster_data* row(std::uint32_t in_type) { return table().get_data(in_type); }

    // Makes an enemy and lets its figure load.
    obj::monster::monster& make(std::uint32_t in_type, std::uint32_t in_col,
                                const std::optional<obj::monster::sickle_additional_data>& in_ride = std::nullopt) {
        EXPECT_TRUE(enemies_->make_item(in_type, in_col, row(in_type), in_ride));
        obj::monster::monster& made = *enemies_->data().back();
        for (int turn = 0; turn < 200 && !made.is_loaded(); ++turn) phone_.frame();
        EXPECT_TRUE(made.is_loaded());
        return made;
    }

    std::shared_ptr<obj::monster::monster_list> enemies_;
    std::shared_ptr<stages::game::game_ui::danger::danger_list> dangers_;
};

}  // namespace stages_test
