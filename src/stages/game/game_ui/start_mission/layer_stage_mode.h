#pragma once
// The start-mission panel's stage layout: the stage number, one mission
// line, the mission icons and the move limit; for a costume trial the set's
// name and its trial line; below them the two equipped cards.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/start_mission/mission_list.h"
#include "stages/game/game_ui/start_mission/move_info.h"
#include "ui/dress_room/equip_card/card_group.h"

namespace logic::stage_data::data {
class stage_data;
}

namespace stages::game::game_ui::start_mission {

class layer_stage_mode : public rt::container {
public:
    static constexpr double WIDTH = 600;

    layer_stage_mode();

    // False without a stage record, and for a trial of no full set.
    bool set_info(const logic::stage_data::data::stage_data* in_stage, const mission_list::condition_table* in_table,
                  std::int32_t in_move_count, bool in_is_trial, std::uint32_t in_clear_type);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const rt::text_field* title() const { return txt_stage_.get(); }
    const rt::text_field* detail() const { return txt_detail_.get(); }
    const mission_list* missions() const { return mission_list_.get(); }
    const move_info* moves() const { return move_info_.get(); }
    const ui::dress_room::equip_card::card_group* cards() const { return card_group_.get(); }

private:
    bool set_trial_info(std::uint32_t in_clear_type);
    void set_single_style();
    void set_multi_style();
    void set_tile_mission(const mission_list::condition_table* in_table, bool in_is_chase);
    std::string get_mission_text_distance(const logic::stage_data::data::stage_data& in_stage) const;
    std::string get_mission_text_bonus_gold(const logic::stage_data::data::stage_data& in_stage) const;
    std::string get_mission_text_score(const logic::stage_data::data::stage_data& in_stage) const;

    std::shared_ptr<rt::text_field> txt_stage_;
    std::shared_ptr<rt::text_field> txt_detail_;
    std::shared_ptr<mission_list> mission_list_;
    std::shared_ptr<move_info> move_info_;
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
};

}  // namespace stages::game::game_ui::start_mission
