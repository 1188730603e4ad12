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
    // One logged request. The arguments are signed 64-bit so that both the unsigned 32-bit values
    // (points, gold) and the signed ones (rows, match kind) fit a braced list without narrowing;
    // flags and pointers are stored as 1 or 0.
    struct call {
        std::string name;
        std::vector<std::int64_t> args;
    };

    // Puts the run record in its reset state before a test or the board can read it through
    // game_data().
    stand_in_stage_field() { run_.reset(); }

    stand_in_brain& stand_in() { return brain_; }
    stand_in_hero& stand_in_heroine() { return hero_; }
    const std::vector<logic::help::help_type>& help_calls() const { return help_calls_; }
    // The answers below are returned after the call has been logged, so a refused request still
    // appears in the log.
    bool help_answer = true;
    bool has_hero = true;
    bool get_tile_count_answer = true;
    bool take_item_answer = false;

    // Borrowed pointers, null until a test sets them and never deleted here. Whatever a test puts
    // in must outlive its use through this screen.
    stages::game::tile::tile_list* board = nullptr;
    obj::character::chaser::chaser* pursuer = nullptr;
    stages::game::effect::dust* puff = nullptr;
    obj::tile::tile* collision_tile = nullptr;
    // The real heroine once a test made her; else the stand-in.
    obj::character::hero::ihero* heroine = nullptr;
    obj::boss::boss_list* bosses = nullptr;
    obj::character::runaway::runaway_list* runaways = nullptr;
    stages::game::effect::tile_effect* tile_effects = nullptr;
    stages::game::effect::score_effect* score_effects = nullptr;
    stages::game::effect::attack_effect* attack_effects = nullptr;
    stages::game::effect::gain_item_effect* gain_item_effects = nullptr;
    stages::game::effect::pet_effect* pet_effects = nullptr;
    stages::game::effect::pop_effect* pop_effects = nullptr;
    stages::game::game_ui::hud::top::remain_get_item::remain_group* remain_group = nullptr;
    stages::game::game_ui::hud::top::score_ui* score_box = nullptr;
    stages::game::fever::fever_gauge* gauge = nullptr;
    obj::monster::monster_list* monsters = nullptr;
    stages::game::game_ui::danger::danger_list* dangers = nullptr;

    // Kept apart from the logged arguments because the seconds are fractional and the destination
    // may be absent, neither of which fits a list of integers.
    struct coin_flight {
        double seconds = 0;
        std::optional<logic::util::position> destination;
    };
    // The flight of every coin taken, in order.
    std::vector<coin_flight> coin_flights;

    const std::vector<call>& calls() const { return calls_; }
    // The argument lists of every call of that name, in order.
    std::vector<std::vector<std::int64_t>> calls_named(const std::string& in_name) const {
        // Copies the argument lists, so the result stays valid after clear_calls(), unlike the
        // reference from calls(). After add_distance(1), add_score(50, 2) and add_distance(2),
        // asking for "add_distance" gives {{1}, {2}}; an unknown name gives an empty list.
        std::vector<std::vector<std::int64_t>> found;
        for (const auto& each : calls_)
            if (each.name == in_name) found.push_back(each.args);
        return found;
    }
    // Leaves help_calls_ and coin_flights as they are, so after a clear their entries no longer
    // line up by index with the logged take_coin calls.
    void clear_calls() { calls_.clear(); }

    // Chosen on each call, so a controller set in mid-test counts from the next call on; a
    // reference taken earlier still points at the old one.
    stages::game::ibrain& brain() override { return controller ? *controller : brain_; }
    stages::game::game_data& game_data() override { return run_; }
    obj::character::hero::ihero* hero() override {
        // has_hero is tested first: when false the answer is null even if heroine is set.
        if (!has_hero) return nullptr;
        return heroine ? heroine : &hero_;
    }
    stages::game::tile::tile_list* tile_list() override { return board; }
    obj::character::chaser::chaser* chaser() override { return pursuer; }
    stages::game::effect::dust* dust() override { return puff; }
    obj::tile::tile* find_collision_tile() override { return collision_tile; }
    obj::boss::boss_list* boss_list() override { return bosses; }
    obj::character::runaway::runaway_list* runaway_list() override { return runaways; }
    stages::game::effect::tile_effect* tile_effect() override { return tile_effects; }
    stages::game::effect::score_effect* score_effect() override { return score_effects; }
    stages::game::effect::attack_effect* attack_effect() override { return attack_effects; }
    stages::game::effect::gain_item_effect* gain_item_effect() override { return gain_item_effects; }
    obj::monster::monster_list* monster_list() override { return monsters; }
    stages::game::game_ui::danger::danger_list* danger() override { return dangers; }
    stages::game::effect::pet_effect* pet_effect() override { return pet_effects; }
    stages::game::effect::pop_effect* pop_effect() override { return pop_effects; }
    // Kept in the run record, as the screen does.
    void set_is_pause(bool in_pause) override {
        calls_.push_back({"set_is_pause", {in_pause ? 1 : 0}});
        run_.set_is_pause(in_pause);
    }
    stages::game::game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() override {
        return remain_group;
    }
    stages::game::game_ui::hud::top::score_ui* score_ui() override { return score_box; }
    stages::game::fever::fever_gauge* fever_gauge() const override { return gauge; }
    // Goes to help_calls_ and not to calls_, so its order relative to other requests is not kept.
    // The second argument is dropped.
    bool check_show_help_popup(logic::help::help_type in_type, bool) override {
        help_calls_.push_back(in_type);
        return help_answer;
    }
    void add_distance(std::int32_t in_rows) override { calls_.push_back({"add_distance", {in_rows}}); }
    bool check_game_end() override {
        // The answer is fixed at false, so the caller is never told here that the run has ended.
        calls_.push_back({"check_game_end", {}});
        return false;
    }
    bool add_score(std::uint32_t in_points, std::int32_t in_match_kind) override {
        calls_.push_back({"add_score", {in_points, in_match_kind}});
        return true;
    }
    bool add_combo(std::uint32_t in_match_kind) override {
        calls_.push_back({"add_combo", {in_match_kind}});
        return true;
    }
    bool add_combo_score(std::uint32_t in_score) override {
        calls_.push_back({"add_combo_score", {in_score}});
        return true;
    }
    bool add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) override {
        calls_.push_back({"add_get_tile_count", {in_tile_index, in_count}});
        return get_tile_count_answer;
    }
    bool sub_move_count() override {
        calls_.push_back({"sub_move_count", {}});
        return true;
    }
    bool take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double in_seconds, bool in_absorb,
                   std::optional<logic::util::position> in_destination) override {
        // The seconds are left out of the arguments and stored in coin_flights at the same
        // position. Taking a coin for 5 gold in 0.4 seconds with absorb on logs {1, 5, 1} and adds
        // a flight of 0.4.
        calls_.push_back({"take_coin", {in_coin ? 1 : 0, in_gold, in_absorb ? 1 : 0}});
        coin_flights.push_back({in_seconds, in_destination});
        return true;
    }
    bool check_take_item(obj::tile::tile*) override {
        // The tile is not recorded, so the empty argument list shows just that the question was
        // asked.
        calls_.push_back({"check_take_item", {}});
        return take_item_answer;
    }
    bool use_super_power() override {
        calls_.push_back({"use_super_power", {}});
        return true;
    }
    rt::container* bg_scene() override { return background_layer; }
    rt::container* ui_scene() override { return hud_layer; }
    bool complete_load_bg(std::int32_t in_world_level, std::int32_t in_survival_level) override {
        calls_.push_back({"complete_load_bg", {in_world_level, in_survival_level}});
        return true;
    }
    bool complete_load_intro() override {
        calls_.push_back({"complete_load_intro", {}});
        return true;
    }
    // Whether the run's state lets a full fever gauge start the fever.
    bool fever_start_allowed = true;
    // Not logged, unlike the request that starts the fever.
    bool check_start_fever() override { return fever_start_allowed; }
    void change_state_fever_start() override { calls_.push_back({"change_state_fever_start", {}}); }
    bool change_state_stop_near_guide() override {
        calls_.push_back({"change_state_stop_near_guide", {}});
        brain_.stop_near_guide_mode = true;
        return true;
    }
    bool change_state_play() override {
        calls_.push_back({"change_state_play", {}});
        // Undoes the flag set by change_state_stop_near_guide(); the other mode flags keep their
        // values.
        brain_.stop_near_guide_mode = false;
        return true;
    }
    bool change_state_shield_one_tile() override {
        calls_.push_back({"change_state_shield_one_tile", {}});
        return true;
    }
    // What start_fastup_mode answers.
    bool fastup_answer = true;
    bool start_fastup_mode() override {
        calls_.push_back({"start_fastup_mode", {}});
        return fastup_answer;
    }

private:
    stand_in_brain brain_;
    stand_in_hero hero_;
    stages::game::game_data run_;
    std::vector<logic::help::help_type> help_calls_;
    std::vector<call> calls_;

public:
    // The real run controller once a test made one; else the stand-in.
    stages::game::ibrain* controller = nullptr;
    // Null until a test supplies the layers, and returned as they are by bg_scene() and
    // ui_scene().
    rt::container* background_layer = nullptr;
    rt::container* hud_layer = nullptr;
};

}  // namespace kolu_test
