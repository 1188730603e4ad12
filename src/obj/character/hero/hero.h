#pragma once
// The heroine on the game screen. She stands at her fixed height while the
// board scrolls down to her and only steps sideways, column by column, to
// the column the way-finder names, kicking up dust as she sets off. She
// draws in the coins round her, carries the thunder shield over her head,
// her super-power bubble, her speech bubble and the moves she has left,
// and holds the run's shields. She decides nothing about the run: the game
// screen tests her boxes every frame, takes her pickups, spends her
// shields and ends the run.
#include <cstdint>
#include <memory>

#include "obj/character/hero/brain.h"
#include "obj/character/hero/ihero.h"
#include "obj/character/hero/stat.h"
#include "obj/character/hero/util_coin_absorption.h"
#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/display/texture.h"

namespace rt {
class particle_system;
}
namespace stages::game {
class istage_field;
}
namespace stages::game::game_ui::bubble_help {
class bubble_help;
}
namespace stages::game::game_ui::move_count {
class move_count_small;
}
namespace ui::popups::new_item {
class item_card;
}
namespace obj::item {
class shield;
}
namespace ui::figure {
class overview_character_gpu;
class overview_character_front_gpu;
}  // namespace ui::figure

namespace obj::character::hero {

class bubble_super;

class hero : public rt::container, public ihero {
public:
    static constexpr double ANI_FPS = 24;
    static constexpr double BLOW_SEC = 1.5;
    static constexpr double BLOW_DISTANCE = 1500;
    static constexpr int START_COL = 3;
    // Help and counter go to her right below this column, else to her left.
    static constexpr int RIGHT_SIDE_LAST_COL = 4;
    // The shield's appearance: the card grows, the burst plays, the shield
    // replaces the card, the burst dies down.
    static constexpr double CARD_SCALE = 0.7;
    static constexpr double CARD_GROW_SEC = 0.3;
    static constexpr double CARD_SHOW_MS = 500;
    static constexpr double BURST_EMIT_MS = 500;
    static constexpr const char* PARTICLE_PEX = "particle/item_thunder_appear/particle.pex";
    static constexpr const char* PARTICLE_TEXTURE = "particle/item_thunder_appear/texture.png";
    static constexpr const char* ACTION_CLICK = "click kolu";

    explicit hero(stages::game::istage_field& in_owner);
    ~hero() override;

    // Start of a run and every revival.
    void reset();
    // The coin pattern of the worn set, and the idle run.
    void refresh();
    // Lets everything go and forgets the game screen; she is not used again.
    void clear();
    void show();
    // Invisible, both views hidden and stopped.
    void hide();
    // One frame of her logic, elapsed seconds.
    void update(double in_dt);
    bool set_view_back();
    bool set_view_front(std::uint32_t in_emotion);
    // False before the back view has loaded.
    bool set_idle_ani();
    bool set_attack_ani();
    bool set_fps(double in_fps);
    // Blown off the board by an enemy; hidden when she lands.
    void blow();

    bool auto_move() override;
    // Starts a sideways move with a dust puff; false for the column already
    // targeted or the one she stands on exactly.
    bool set_move_target(std::uint32_t in_col);
    // Stops where she is, not snapped to a column.
    void reset_target();
    // Runs between columns 1 and 5 at double speed until stopped.
    void start_move_zigzag();
    // The leg under way goes on at her usual speed.
    void stop_move_zigzag();
    void update_current_tile_y() override;
    void reset_y_position();

    double x() const override { return rt::container::x(); }
    double y() const override { return rt::container::y(); }
    double width() const override;
    double height() const override;
    int current_tile_x() const override { return brain_.current_tile_x(); }
    int current_tile_y() const override { return brain_.current_tile_y(); }
    int current_tile_y_btm() const override { return brain_.current_tile_y_btm(); }
    std::uint32_t target_tile_x() const { return brain_.target_tile_x(); }
    void set_target_tile_x(std::uint32_t in_col) { brain_.set_target_tile_x(in_col); }
    rt::rect rect() const override;
    rt::rect rect_for_enemy_collision() const override;
    rt::rect rect_full_size() const override;
    double speed() const override { return stat_.speed(); }
    bool is_moving() const override { return brain_.is_moving(); }
    bool is_zigzag() const { return is_zigzag_; }

    // Decides whether the thunder shield shows over her head; true when it
    // is brought in.
    bool check_show_shield_item(bool in_animate);
    // The thunder shield takes the hit or the struggle; true when it did.
    bool use_shield();
    // An all-monster shield first, else one of the kind; false when none is left.
    bool use_sickle_shield();
    bool use_big_monster_shield();
    bool use_shield_one_tile() override;
    int shield_sickle_count() const { return shield_sickle_count_; }
    int shield_big_monster_count() const { return shield_big_monster_count_; }
    int shield_all_monster_count() const { return shield_all_monster_count_; }
    int shield_one_tile_count() const override { return shield_one_tile_count_; }
    // -1 none, else the card ability of the last card shield spent.
    int recent_used_shield_monster_type() const { return recent_used_shield_monster_type_; }

    void show_super_power(std::uint32_t in_count);
    void set_count_super_power(std::uint32_t in_count);
    void hide_super_power();

    // On the open side of her column; true.
    bool show_bubble_help(std::uint32_t in_type, bool in_auto_hide);
    bool hide_bubble_help(bool in_animate);
    // -1 is no move limit: an empty counter.
    void set_move_count(std::int32_t in_count);
    std::int32_t add_move_count(std::int32_t in_count);
    // Never below 0.
    std::int32_t sub_move_count(std::int32_t in_count);
    void refresh_visible_move_count();
    void hide_move_count();

    // The side with room beside her in a column: right of her, else left.
    static std::uint32_t calc_side(int in_col);

    ui::figure::overview_character_gpu* back_view() const { return back_.get(); }
    ui::figure::overview_character_front_gpu* front_view() const { return front_.get(); }
    stages::game::game_ui::bubble_help::bubble_help* bubble_help() const { return bubble_help_.get(); }
    stages::game::game_ui::move_count::move_count_small* move_count_small() const { return move_count_.get(); }
    ui::popups::new_item::item_card* item_card() const { return item_card_.get(); }
    obj::item::shield* shield() const { return shield_.get(); }
    bubble_super* super_power_bubble() const { return bubble_super_.get(); }
    rt::particle_system* thunder_burst() const { return burst_.get(); }
    const util_coin_absorption* coin_absorption() const { return coin_absorption_.get(); }

private:
    void init();
    void load_burst();
    // Builds the burst once both of its files are in.
    void start_burst_when_ready();
    void reset_burst();
    void start_burst();
    void reset_shield_counts();
    // An all-monster shield first, else one of the kind's own.
    bool spend_monster_shield(int& io_own_count, int in_own_type);
    void put_on_column(int in_col);
    void arrive();
    void turn_to_open_side();
    void on_touch(rt::event& in_event);
    bool is_help_wanted() const;
    void bring_in_shield(bool in_animate);

    stages::game::istage_field* owner_;
    obj::character::hero::brain brain_;
    obj::character::hero::stat stat_;
    bool is_zigzag_ = false;
    int shield_sickle_count_ = 0;
    int shield_big_monster_count_ = 0;
    int shield_all_monster_count_ = 0;
    int shield_one_tile_count_ = 0;
    int recent_used_shield_monster_type_ = -1;

    std::unique_ptr<ui::figure::overview_character_front_gpu> front_;
    std::unique_ptr<ui::figure::overview_character_gpu> back_;
    std::shared_ptr<ui::popups::new_item::item_card> item_card_;
    std::shared_ptr<obj::item::shield> shield_;
    std::shared_ptr<bubble_super> bubble_super_;
    std::shared_ptr<stages::game::game_ui::move_count::move_count_small> move_count_;
    std::shared_ptr<stages::game::game_ui::bubble_help::bubble_help> bubble_help_;
    std::shared_ptr<rt::particle_system> burst_;
    std::string burst_pex_;
    std::shared_ptr<rt::texture> burst_texture_;
    std::unique_ptr<util_coin_absorption> coin_absorption_;

    std::shared_ptr<rt::tween> blow_tween_;
    std::shared_ptr<rt::tween> card_tween_;
    rt::timer_handle card_timer_;
    rt::timer_handle burst_timer_;
    rt::subscription added_;
    rt::subscription touch_;
    rt::subscription back_loaded_;
    rt::subscription burst_complete_;
    rt::liveness alive_;
};

}  // namespace obj::character::hero
