#pragma once
// The game screen for tests of the board and the figures before the screen
// exists: a real run record, the stand-in controller and heroine, the
// effect layers and mission targets a test gives it, and a log of every
// call the board makes into the screen, in order, with its arguments.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/help/help_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/istage_field.h"
#include "support/game/stand_in_brain.h"
#include "support/game/stand_in_hero.h"

namespace kolu_test {

class stand_in_stage_field : public stages::game::istage_field {
public:
    struct call {
        std::string name;
        std::vector<std::int64_t> args;
    };

    stand_in_stage_field() { run_.reset(); }

    stand_in_brain& stand_in() { return brain_; }
    stand_in_hero& stand_in_heroine() { return hero_; }
    const std::vector<logic::help::help_type>& help_calls() const { return help_calls_; }
    bool help_answer = true;
    bool has_hero = true;
    bool get_tile_count_answer = true;
    bool take_item_answer = false;

    stages::game::tile::tile_list* board = nullptr;
    stages::game::effect::tile_effect* tile_effects = nullptr;
    stages::game::effect::score_effect* score_effects = nullptr;
    stages::game::effect::attack_effect* attack_effects = nullptr;
    stages::game::effect::gain_item_effect* gain_item_effects = nullptr;
    stages::game::game_ui::hud::top::remain_get_item::remain_group* remain_group = nullptr;

    const std::vector<call>& calls() const { return calls_; }
    // The argument lists of every call of that name, in order.
    std::vector<std::vector<std::int64_t>> calls_named(const std::string& in_name) const {
        std::vector<std::vector<std::int64_t>> found;
        for (const auto& each : calls_)
            if (each.name == in_name) found.push_back(each.args);
        return found;
    }
    void clear_calls() { calls_.clear(); }

    stages::game::ibrain& brain() override { return brain_; }
    stages::game::game_data& game_data() override { return run_; }
    obj::character::hero::ihero* hero() override { return has_hero ? &hero_ : nullptr; }
    stages::game::tile::tile_list* tile_list() override { return board; }
    stages::game::effect::tile_effect* tile_effect() override { return tile_effects; }
    stages::game::effect::score_effect* score_effect() override { return score_effects; }
    stages::game::effect::attack_effect* attack_effect() override { return attack_effects; }
    stages::game::effect::gain_item_effect* gain_item_effect() override { return gain_item_effects; }
    stages::game::game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() override {
        return remain_group;
    }
    bool check_show_help_popup(logic::help::help_type in_type, bool) override {
        help_calls_.push_back(in_type);
        return help_answer;
    }
    void add_distance(std::int32_t in_rows) override { calls_.push_back({"add_distance", {in_rows}}); }
    bool add_score(std::uint32_t in_points, std::int32_t in_match_kind) override {
        calls_.push_back({"add_score", {in_points, in_match_kind}});
        return true;
    }
    bool add_combo(std::uint32_t in_match_kind) override {
        calls_.push_back({"add_combo", {in_match_kind}});
        return true;
    }
    bool add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) override {
        calls_.push_back({"add_get_tile_count", {in_tile_index, in_count}});
        return get_tile_count_answer;
    }
    void sub_move_count() override { calls_.push_back({"sub_move_count", {}}); }
    bool take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double, bool in_absorb,
                   std::optional<logic::util::position>) override {
        calls_.push_back({"take_coin", {in_coin ? 1 : 0, in_gold, in_absorb ? 1 : 0}});
        return true;
    }
    bool check_take_item(obj::tile::tile*) override {
        calls_.push_back({"check_take_item", {}});
        return take_item_answer;
    }
    void use_super_power() override { calls_.push_back({"use_super_power", {}}); }

private:
    stand_in_brain brain_;
    stand_in_hero hero_;
    stages::game::game_data run_;
    std::vector<logic::help::help_type> help_calls_;
    std::vector<call> calls_;
};

}  // namespace kolu_test
