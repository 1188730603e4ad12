#include "obj/pet/pet_list.h"

#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/world_tables_fixture.h"
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "obj/pet/body.h"
#include "obj/pet/lock_killer.h"
#include "obj/pet/pet.h"
#include "obj/pet/pet_enum.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/effect/lock_on.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/tile/board_fixture.h"
#include "ui/util/skeleton/armature_set.h"

namespace obj::pet {
namespace {

using tile_enum = logic::tile::tile_enum;

// The sandbox board with the pets' layers over it: the heroine stands in
// row 1, the pets run beside her and their marks and bullets live in the
// effect layer the stand-in screen hands out.
class pet_test : public stages_test::board_fixture {
protected:
    static constexpr double FRAME = 1.0 / 60;

    pet_test() {
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/pet/lock_killer.pack", "images/skeleton_anim/pet/cook.pack",
                                    "images/skeleton_anim/pet/lock_on.pack"});
        effect_ = std::make_shared<stages::game::effect::pet_effect>(stage_);
        stage_.pet_effects = effect_.get();
        pets_ = std::make_shared<pet_list>(stage_);
        phone_.stage().add_child(pets_);
        phone_.stage().add_child(effect_);
        stage_.stand_in_heroine().pos_x = 300;
        stage_.stand_in_heroine().pos_y = 900;
        stage_.stand_in_heroine().tile_y = 1;
        // Four rows of one kind, so nothing matches under the boxes.
        lay({{1, 1, 2, 1, 1, 2, 1}, {2, 2, 1, 2, 2, 1, 2}, {1, 1, 2, 1, 1, 2, 1}, {2, 2, 1, 2, 2, 1, 2}});
    }
    ~pet_test() override {
        pets_->clear();
        effect_->clear();
    }

    // Makes the pet and waits for its skeleton.
    pet& loaded_pet(std::uint32_t in_type) {
        EXPECT_TRUE(pets_->make_pet(in_type));
        pet& made = *pets_->pets().back();
        for (int turn = 0; turn < 200 && !made.set_fps(24); ++turn) phone_.frame();
        EXPECT_TRUE(made.set_fps(24));
        return made;
    }
    lock_killer& killer() { return static_cast<lock_killer&>(loaded_pet(pet_enum::TYPE_LOCK_KILLER)); }

    // Seconds of play on the stepped clock: the pets, the skeletons, the
    // tweens and the timers move one frame at a time.
    void play(double in_seconds) {
        for (int frame = 0; frame < static_cast<int>(in_seconds * 60 + 0.5); ++frame) {
            pets_->update(FRAME);
            rt::skeleton_clock::main().advance_sec(FRAME);
            phone_.frame();
        }
    }

    bool has_box(int in_col, int in_row) { return nullptr != boxes().get_tile(in_col, in_row); }

    std::shared_ptr<stages::game::effect::pet_effect> effect_;
    std::shared_ptr<pet_list> pets_;
};

TEST_F(pet_test, the_first_pet_runs_at_her_right_and_the_second_at_her_left) {
    struct case_ {
        std::vector<std::uint32_t> kinds;
        std::vector<std::pair<std::uint32_t, double>> kind_and_x;
    };
    const case_ cases[] = {
        {{pet_enum::TYPE_COOK, pet_enum::TYPE_LOCK_KILLER}, {{pet_enum::TYPE_COOK, 395}, {pet_enum::TYPE_LOCK_KILLER, 215}}},
        {{pet_enum::TYPE_LOCK_KILLER}, {{pet_enum::TYPE_LOCK_KILLER, 395}}},
        // A second card of a kind already made brings no second pet.
        {{pet_enum::TYPE_LOCK_KILLER, pet_enum::TYPE_LOCK_KILLER}, {{pet_enum::TYPE_LOCK_KILLER, 395}}},
        {{pet_enum::TYPE_NONE, pet_enum::TYPE_COOK}, {{pet_enum::TYPE_COOK, 395}}},
    };
    stage_.stand_in_heroine().pos_x = 300.7;
    stage_.stand_in_heroine().pos_y = 900.9;
    for (const case_& each : cases) {
        pets_->clear();
        for (std::uint32_t kind : each.kinds) pets_->make_pet(kind);
        ASSERT_TRUE(pets_->update_pos_along_hero());
        ASSERT_EQ(each.kind_and_x.size(), pets_->pets().size());
        for (std::size_t i = 0; i < each.kind_and_x.size(); ++i) {
            EXPECT_EQ(each.kind_and_x[i].first, pets_->pets()[i]->type());
            EXPECT_EQ(each.kind_and_x[i].second, pets_->pets()[i]->x());
            EXPECT_EQ(980, pets_->pets()[i]->y());
        }
    }
    // With no cards equipped a run has no pets, and the list hides.
    EXPECT_TRUE(pets_->refresh());
    EXPECT_TRUE(pets_->pets().empty());
    EXPECT_FALSE(pets_->update(FRAME));
    EXPECT_FALSE(pets_->update_pos_along_hero());
    pets_->show();
    EXPECT_FALSE(pets_->visible());
}

// The pets come from the companion cards worn: slot 0's first, each kind
// once; a card of another ability or one the table lacks brings none.
TEST_F(pet_test, a_run_brings_the_pets_of_the_companion_cards_worn) {
    logic::card::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"i": 5, "a_t": 5}, {"i": 6, "a_t": 5}, {"i": 3, "a_t": 3}, {"i": 9, "a_t": 9}])"), false);
    auto& cards = logic::card::card_manager::getInstance();
    struct case_ {
        std::int32_t first, second;
        std::vector<std::uint32_t> kinds;
    };
    const case_ cases[] = {
        {3, 5, {pet_enum::TYPE_COOK, pet_enum::TYPE_LOCK_KILLER}},
        {5, 3, {pet_enum::TYPE_LOCK_KILLER, pet_enum::TYPE_COOK}},
        {5, 6, {pet_enum::TYPE_LOCK_KILLER}},
        {9, 77, {}},
    };
    for (const case_& each : cases) {
        cards.set_equip_index(0, -1, false, false, false, true);
        cards.set_equip_index(1, -1, false, false, false, true);
        cards.set_equip_index(0, each.first, false, false, false, true);
        cards.set_equip_index(1, each.second, false, false, false, true);
        EXPECT_TRUE(pets_->refresh());
        std::vector<std::uint32_t> kinds;
        for (const auto& made : pets_->pets()) kinds.push_back(made->type());
        EXPECT_EQ(each.kinds, kinds) << each.first << " and " << each.second;
    }
}

TEST_F(pet_test, the_lock_killer_shoots_the_boxes_at_or_above_her_row_in_the_order_made) {
    ASSERT_TRUE(boxes().make(4, 0, tile_enum::TILE_SPECIAL_TILE));  // below her row: never aimed at
    ASSERT_TRUE(boxes().make(2, 3, tile_enum::TILE_SPECIAL_TILE));
    ASSERT_TRUE(boxes().make(5, 3, tile_enum::TILE_SPECIAL_TILE));
    lock_killer& pet = killer();
    EXPECT_EQ(5u, pet.level());
    EXPECT_EQ(5, pet.cooldown());

    play(4.9);
    EXPECT_TRUE(effect_->lock_on_vec().empty());
    play(0.2);
    // The mark sits on the first box made in a row at or above hers.
    ASSERT_EQ(1u, effect_->lock_on_vec().size());
    EXPECT_EQ(6 + 108 * 2, effect_->lock_on_vec()[0]->x());
    EXPECT_EQ(body::ANI_NAME_ATTACK, pet.armature_set()->ani_name());
    // The attack ends, the bullet flies 0.35 s and the box is gone; the
    // creature under it stays.
    play(1.5);
    EXPECT_FALSE(has_box(2, 3));
    EXPECT_TRUE(has_box(5, 3));
    EXPECT_EQ(1u, index_at(2, 3));
    EXPECT_TRUE(effect_->lock_on_vec().empty());

    play(5);
    EXPECT_FALSE(has_box(5, 3));
    EXPECT_TRUE(has_box(4, 0));
    // Nothing left to aim at: a new search every 3 s, no mark, no attack.
    play(8);
    EXPECT_TRUE(has_box(4, 0));
    EXPECT_TRUE(effect_->lock_on_vec().empty());
    EXPECT_EQ(0u, pet.target_type());
}

TEST_F(pet_test, a_double_box_needs_two_bullets_and_stays_the_target) {
    ASSERT_TRUE(boxes().make(3, 2, tile_enum::TILE_SPECIAL_TILEx2));
    lock_killer& pet = killer();
    play(5.05);
    EXPECT_EQ(33u, pet.target_type());
    play(1.5);
    ASSERT_TRUE(has_box(3, 2));
    play(5);
    EXPECT_FALSE(has_box(3, 2));
}

TEST_F(pet_test, the_cooldown_holds_outside_normal_play_and_the_struggle) {
    ASSERT_TRUE(boxes().make(1, 2, tile_enum::TILE_SPECIAL_TILE));
    lock_killer& pet = killer();
    play(3);
    // Time stop, fast-up or fever: the clock holds where it stood.
    stage_.stand_in().normal_mode = false;
    play(10);
    EXPECT_NEAR(3, pet.elapsed(), 1e-6);
    EXPECT_TRUE(effect_->lock_on_vec().empty());
    stage_.stand_in().struggle_mode = true;
    play(2.1);
    EXPECT_EQ(1u, effect_->lock_on_vec().size());
}

TEST_F(pet_test, a_box_gone_before_the_bullet_lands_takes_no_hit) {
    ASSERT_TRUE(boxes().make(1, 2, tile_enum::TILE_SPECIAL_TILE));
    auto box = boxes().get_tile(1, 2);
    ASSERT_TRUE(effect_->make_bullet(box, logic::util::position(100, 900), board_->y(), 25));
    EXPECT_FALSE(effect_->make_bullet(nullptr, logic::util::position(100, 900), board_->y(), 25));
    ASSERT_TRUE(boxes().clear_tile(1, 2));
    const auto under = index_at(1, 2);
    play(0.5);
    EXPECT_EQ(under, index_at(1, 2));
    // The bullet is gone with its flight.
    EXPECT_EQ(static_cast<int>(effect_->lock_on_vec().size()), effect_->num_children());
}

TEST_F(pet_test, a_row_dropped_during_the_flight_leaves_the_hit_one_row_lower) {
    ASSERT_TRUE(boxes().make(1, 3, tile_enum::TILE_SPECIAL_TILE));
    ASSERT_TRUE(effect_->make_bullet(boxes().get_tile(1, 3), logic::util::position(100, 900), board_->y(), 25));
    // The board passes its line and drops its bottom row under the bullet.
    board_->set_y(board_->y() + 2000);
    board_->update(FRAME);
    ASSERT_FALSE(has_box(1, 3));
    ASSERT_TRUE(has_box(1, 2));
    play(0.5);
    EXPECT_FALSE(has_box(1, 2));
}

}  // namespace
}  // namespace obj::pet
