#pragma once
// Screen 1, the game stage: the screen on which runs are played. The one
// instance lives for the whole process, but its contents are built on the
// first show of a visit (behind at least three seconds of loading tips) and
// destroyed when the player leaves for the world map. While shown it plays
// any number of runs one after another, reusing what it built; every play
// state receives it as its owner and reaches the board, the figures, the
// scenes, the HUD widgets, the run controller and the run data through it.
//
// The screen's work is spread over several files by topic: the build, show
// and teardown; the run start and the frame loop; score, combo and
// distance; pickups and coins; chapters and enemy spawns; boosters, moves,
// help prompts and the HUD arrangement.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "obj/character/hero/hero.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/brain.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/tile/tile_list.h"

namespace rt {
class image;
class particle_system;
class text_field;
struct event;
}  // namespace rt
namespace ui::gpu {
class decoration;
}
namespace obj::character::runaway {
class zizi;
}
namespace ui::figure::friend_ {
class friend_list;
}
namespace obj::pet {
class pet_list;
}
namespace obj::monster {
class monster_data;
}
namespace stages::game::chapter {
class chapter_item_info;
}
namespace stages::game::game_end::obj {
class gate;
class finish_line;
}  // namespace stages::game::game_end::obj
namespace stages::game::intro {
class intro_list;
}
namespace stages::game::tile::help_tile {
class blocking_tile_front;
}
namespace stages::game::bg {
class bg_list;
class bg_fever;
}  // namespace stages::game::bg
namespace stages::game::scene {
class scene;
class effect_scene;
class result_scene;
class chance_scene;
}  // namespace stages::game::scene
namespace stages::game::game_ui::hud::chase_gauge {
class chase_gauge;
}

namespace stages::game {

class stage_field : public common_lib::stage::stage_abstract, public istage_field {
public:
    // How much faster than the board the background scrolls.
    static constexpr double BG_MOVE_OFFSET_STAGE_MODE = 2;
    static constexpr double BG_MOVE_OFFSET_SURVIVAL_MODE = 3;
    // The fever background scrolls this much faster than the stage one.
    static constexpr double FEVER_BG_MOVE_FACTOR = 2;
    // The loading tips stay up at least this long from the build's start.
    static constexpr double LOADING_TUTO_MIN_MS = 3000;
    // The build waits this long before it makes the run controller and
    // asks for the game atlases.
    static constexpr double BUILD_DELAY_MS = 30;
    // Animation rates of the heroine, pets, tiles and friends.
    static constexpr double FPS_NORMAL = 24;
    static constexpr double FPS_HURRY = 72;
    static constexpr double FPS_SLOW = 8;
    static constexpr double FPS_FREEZE = 0.001;
    // A time item taken during a fever lengthens it by this much.
    static constexpr double FEVER_TIME_ITEM_SECONDS = 5;

    // Gives screen 1 its class.
    static void install();

    stage_field();
    ~stage_field() override;

    // --- The screen: build, show, hide ---------------------------------

    // On the first show of a visit only starts the build; afterwards
    // starts the visit's first run.
    void show() override;
    // Leaves the screen and destroys its contents.
    void hide() override;

    // Loading callbacks of the parts that load on their own.
    bool check_complete_load();
    bool complete_load_game_img();
    bool complete_load_intro() override;
    bool complete_load_bg(std::int32_t in_world_level, std::int32_t in_survival_level) override;

    // Figures made on first use; a second call returns the one made.
    obj::character::runaway::zizi* init_zizi();
    ui::gpu::decoration* init_penny();
    ui::gpu::decoration* init_jack();
    bool clear_zizi();
    bool clear_penny();
    bool clear_jack();
    bool show_zerizov();
    bool hide_zerizov();

    // The mission-clear particles over the darkened board.
    bool start_particle();
    bool stop_particle();
    bool reset_particle();

    // The animation rate of the heroine, the pets, the tiles and friends.
    bool set_fps(double in_fps);
    // Stops or restarts the run; a restart is refused while the item guide runs.
    void set_is_pause(bool in_pause) override;

    obj::tile::tile* find_collision_tile() override;
    // Drops the survival popups so that they are built again when next shown.
    bool clear_survival_ready();

    // --- The run start and the frame loop ------------------------------

    // Starts a run from the top; false while the intro or the background
    // still loads, or without a current stage.
    bool start_game();
    // Takes the stage's settings from the current stage record.
    bool reset_stage_info();
    bool reset_stage_info_survival();
    bool check_show_runaway();
    bool check_show_boss();
    bool set_intro(std::int32_t in_world_level, bool in_is_survival);
    bool change_bg(std::int32_t in_world_level, std::int32_t in_survival_level);

    // The per-frame updates the play states call.
    bool update_game(double in_seconds);
    bool update_game_when_timestop(double in_seconds);
    bool update_hero(double in_seconds);
    bool update_pet(double in_seconds);
    bool update_ui_scene(double in_seconds);
    bool update_bg(double in_px);

    // --- Score, combo and distance -------------------------------------

    bool add_score(std::uint32_t in_points, std::int32_t in_match_kind) override;
    bool add_combo_score(std::uint32_t in_score) override;
    // Shows the total and checks the mission; true when a mission-clear
    // sweep was asked for and granted.
    bool refresh_score();
    bool add_combo(std::uint32_t in_match_kind) override;
    void add_distance(std::int32_t in_rows) override;
    bool refresh_distance_ui();
    bool add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) override;

    // --- Pickups and coins ---------------------------------------------

    bool check_take_item(obj::tile::tile* in_tile) override;
    bool take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double in_seconds, bool in_absorb,
                   std::optional<logic::util::position> in_destination) override;
    bool take_coin_when_moving(obj::tile::tile* in_tile, bool in_absorb);
    bool take_ticket(obj::tile::tile* in_tile);
    bool add_gold(std::uint32_t in_gold);
    bool use_super_power() override;

    // --- Chapters, fever level, enemies, runaway and chaser ------------

    bool check_level_change();
    bool set_fever_level(std::uint32_t in_level);
    bool show_enemy(std::uint32_t in_type, const obj::monster::monster_data& in_row);
    bool update_monster(double in_seconds);
    bool update_boss(double in_seconds);
    bool update_runaway(double in_seconds);
    bool update_runaway_ui();
    bool check_catch_runaway();
    bool escape_runaway(double in_seconds);
    bool set_runaway_vel(std::uint32_t in_speed_state);
    bool update_chaser_pos(bool in_tween);
    bool reset_chaser();

    // --- The end of a run: finish line, end of board, time limit --------

    // The end test the board runs after every dropped row and the fast-up
    // runs at its return; true when it acted.
    bool check_game_end() override;
    // Counts a time stage's clock down; its last second reserves the end and
    // closes the run. False outside time stages.
    bool update_blitz_time(double in_seconds);

    // --- Boosters, moves, help prompts, HUD arrangement ----------------

    bool use_tile_minus_item();
    bool use_magic_dice_x3();
    bool sub_move_count() override;
    bool set_visible_ui(bool in_visible);
    bool hide_intro();
    // The heroine is blocked by that tile.
    bool set_struggle(obj::tile::tile* in_tile);
    bool check_show_help_popup(logic::help::help_type in_type, bool in_force) override;
    bool check_show_reserved_help_popup();

    // --- Fever gauge hooks ---------------------------------------------

    bool check_start_fever() override;
    void change_state_fever_start() override;
    bool change_state_stop_near_guide() override;
    bool change_state_play() override;
    bool change_state_shield_one_tile() override;
    bool start_fastup_mode() override;

    // --- The run's end ------------------------------------------------

    // Ends the run for that reason (the dead reasons of enums) and enters
    // its end state, cancelling a sweep booked for later; any other value is
    // refused: the reason goes back to 0 and the state stays.
    bool set_game_end(std::uint32_t in_dead_reason);
    // Brings the finish line down by the distance while the stage end is
    // reserved; false otherwise.
    bool update_finish_line(double in_px);
    // The end gate, the friends and the end scenery come down by the
    // distance; false once the scenery has settled or while it is hidden.
    bool update_game_end(double in_px);
    // The revival offer of a lost run; false when none is offered (an
    // arrival, a survival run).
    bool show_chance_popup(std::uint32_t in_fail_reason);
    // The result of a bonus-gold stage; true.
    bool show_result_bonus_stage();

    // --- Getters -------------------------------------------------------

    std::shared_ptr<rt::container> get_gpu_main() const { return gpu_main_.lock(); }
    stages::game::brain& brain() override { return *brain_; }
    stages::game::game_data& game_data() override;
    // None outside a built visit.
    stages::game::brain* brain_if_built() const { return brain_.get(); }
    stages::game::brain::play_state_machine* state_machine() const;

    tile::tile_list* tile_list() override { return tile_list_.get(); }
    obj::character::hero::hero* hero() override { return hero_.get(); }
    obj::character::runaway::zizi* zizi() const { return zizi_.get(); }
    obj::character::chaser::chaser* chaser() override { return chaser_.get(); }
    obj::monster::monster_list* monster_list() override { return monster_list_.get(); }
    obj::boss::boss_list* boss_list() override { return boss_list_.get(); }
    obj::character::runaway::runaway_list* runaway_list() override { return runaway_list_.get(); }
    obj::pet::pet_list* pet_list() const { return pet_list_.get(); }
    ui::figure::friend_::friend_list* friend_list() const { return friend_list_.get(); }
    game_end::obj::gate* gate() const { return gate_.get(); }
    intro::intro_list* intro_list() const { return intro_list_.get(); }
    // What blocks her while she struggles, drawn in front of her.
    tile::help_tile::blocking_tile_front* blocking_tile_front() const { return blocking_tile_front_.get(); }
    scene::scene* get_scene() const { return scene_.get(); }
    scene::bg_scene* bg_scene() override { return bg_scene_.get(); }
    scene::ui_scene* ui_scene() override { return ui_scene_.get(); }
    scene::effect_scene* effect_scene() const { return effect_scene_.get(); }
    scene::result_scene* result_scene() const { return result_scene_.get(); }
    scene::chance_scene* chance_scene() const { return chance_scene_.get(); }
    rt::image* img_zerizov() const { return img_zerizov_.get(); }
    ui::gpu::decoration* penny() const { return penny_.get(); }
    ui::gpu::decoration* jack() const { return jack_.get(); }
    double bg_move_offset() const { return bg_move_offset_; }
    bool loaded_normal() const { return loaded_normal_; }
    bool loaded_game_img() const { return loaded_game_img_; }
    bool loading_tuto_end() const { return loading_tuto_end_; }
    rt::particle_system* particle() const { return ps_.get(); }
    rt::image* img_dark() const { return img_dark_.get(); }

    // The background list of the background scene; none before the build.
    bg::bg_list* bg() const;
    // The fever background of the background scene; none before the build.
    bg::bg_fever* bg_fever() const;

    effect::coin_effect* coin_effect() const;
    effect::score_effect* score_effect() override;
    effect::tile_effect* tile_effect() override;
    effect::attack_effect* attack_effect() override;
    effect::gain_item_effect* gain_item_effect() override;
    effect::pop_effect* pop_effect() override;
    effect::pet_effect* pet_effect() override;
    effect::dust* dust() override;

    // The HUD widgets; none before the build.
    game_ui::word::clear_ui* clear_ui() const;
    game_ui::word::max_combo* max_combo() const;
    fever::fever_gauge* fever_gauge() const override;
    game_ui::combo::combo* combo() const;
    game_ui::word::distance* distance() const;
    game_ui::word::start* start() const;
    game_ui::word::mission_clear* mission_clear() const;
    game_ui::start_mission::mission* mission() const;
    fever::fever_text* fever_text() const;
    game_ui::count_down::timestop_count* time_stop() const;
    game_ui::danger::danger_list* danger() override;
    game_ui::hud::top::hud_top* hud_top() const;
    game_ui::hud::survival::hud_survival* hud_survival() const;
    game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() override;
    game_ui::remain_ui* remain_ui() const;
    game_ui::count_down::help_count* help() const;
    game_ui::word::fail* fail() const;
    game_ui::item::item_group* item_group() const;
    game_ui::hud::top::score_ui* score_ui() override;

protected:
    void init() override;

private:
    // Build and teardown.
    void load_game_atlases();
    void build_contents();
    void build_debug_text();
    void clear_at_exit();
    void build_particle();
    void load_particle_files();
    void add_events();
    void remove_events();
    void clear();

    // Run start and frame loop.
    bool start_game_internal();
    void reset();
    bool reset_stage_info_target();
    bool use_item_when_game_start();
    void on_start(const rt::event& in_event);
    void on_enter_frame();
    bool update_move(double in_seconds);
    game_end::obj::finish_line* finish_line() const;

    // Score.
    bool check_show_combo_big(std::uint32_t in_count, std::uint32_t in_score);

    // Pickups.
    bool take_make_empty_item(obj::tile::tile* in_tile);
    bool take_item(obj::tile::tile* in_tile, std::uint32_t in_item_type);
    bool take_dress(obj::tile::tile* in_tile, std::uint32_t in_set_type);
    bool take_hp(obj::tile::tile* in_tile);
    bool take_candy(obj::tile::tile* in_tile);
    bool take_fever_potion(obj::tile::tile* in_tile, std::uint32_t in_root_index);
    bool take_star(obj::tile::tile* in_tile);
    bool take_super(obj::tile::tile* in_tile);
    bool take_random_item(obj::tile::tile* in_tile);
    // What every pickup that lets her run on ends with.
    bool take_common_tail(obj::tile::tile* in_tile);

    // The end of a run.
    bool check_game_end_during_play();
    bool reserve_stage_end();
    bool use_chance(std::uint32_t in_moves);
    bool check_show_stage_pass_popup();
    bool enter_worldmap();
    void add_bus_events();
    void on_revival(const rt::event& in_event);
    void on_show_fail_popup();
    void on_touch_back();
    // The back key on the revival offer or a result form: as its close; false with none shown.
    bool close_own_popup_by_back();
    void on_deactivate();
    void on_hide_chance_popup();
    void on_clear_chance_popup();
    void on_resume();
    void on_play_bgm();
    void on_back();
    void on_dead(const rt::event& in_event);
    void on_hide_new_item_popup();
    void on_stage_buy(const rt::event& in_event);
    void on_start_server_mode();
    // The pause of the bottom bar, where it may pause now.
    bool pause_by_hud();

    // Chapters and enemies.
    bool set_level(std::uint32_t in_level);
    bool set_level_wall(std::uint32_t in_level, const chapter::chapter_data& in_row);
    bool set_level_monster(const chapter::chapter_data& in_row);
    bool check_change_survival_mode_level(double in_current, double in_next);
    void on_show_enemy(const rt::event& in_event);
    bool show_enemy_sickle(const obj::monster::monster_data& in_row);
    bool show_enemy_others(std::uint32_t in_type, const obj::monster::monster_data& in_row);

    // Boosters, moves, help, HUD.
    void on_use_item(const rt::event& in_event);
    bool use_time_item();
    bool add_move_count(std::uint32_t in_moves);
    bool check_alert_move_count(std::uint32_t in_moves);
    bool set_game_ui_by_type();
    bool show_hud_top(bool in_survival);
    bool check_show_chase_gauge();
    bool show_intro();

    std::shared_ptr<game_end::obj::gate> gate_;
    std::shared_ptr<intro::intro_list> intro_list_;
    std::shared_ptr<tile::help_tile::blocking_tile_front> blocking_tile_front_;
    std::shared_ptr<obj::character::hero::hero> hero_;
    std::shared_ptr<obj::character::chaser::chaser> chaser_;
    std::shared_ptr<rt::image> img_zerizov_;
    std::shared_ptr<obj::character::runaway::zizi> zizi_;
    std::shared_ptr<ui::gpu::decoration> penny_;
    std::shared_ptr<ui::gpu::decoration> jack_;
    std::shared_ptr<tile::tile_list> tile_list_;
    std::shared_ptr<obj::boss::boss_list> boss_list_;
    std::shared_ptr<obj::monster::monster_list> monster_list_;
    std::shared_ptr<obj::character::runaway::runaway_list> runaway_list_;
    std::shared_ptr<obj::pet::pet_list> pet_list_;
    std::shared_ptr<ui::figure::friend_::friend_list> friend_list_;
    std::shared_ptr<rt::text_field> txt_debug_;
    std::weak_ptr<rt::container> gpu_main_;
    std::shared_ptr<scene::scene> scene_;
    std::shared_ptr<scene::bg_scene> bg_scene_;
    std::shared_ptr<scene::ui_scene> ui_scene_;
    std::shared_ptr<scene::effect_scene> effect_scene_;
    std::shared_ptr<scene::result_scene> result_scene_;
    std::shared_ptr<scene::chance_scene> chance_scene_;
    bool loaded_normal_ = false;
    bool loaded_game_img_ = false;
    std::unique_ptr<stages::game::brain> brain_;
    double bg_move_offset_ = BG_MOVE_OFFSET_STAGE_MODE;
    bool loading_tuto_end_ = false;
    std::shared_ptr<rt::particle_system> ps_;
    std::shared_ptr<rt::image> img_dark_;
    std::string particle_info_;

    // Timers of the build, and what the screen listens to while shown.
    rt::timer_handle build_timer_;
    rt::timer_handle loading_tuto_timer_;
    rt::subscription atlas_listener_;
    std::vector<rt::subscription> show_listeners_;
    std::vector<rt::subscription> debug_listeners_;
    // Renewed by every clear: loads a visit asked for and that answer after
    // it ended do nothing.
    rt::liveness visit_life_;
    // The item bar's look, a moment after a booster was used, at whether it still shows anything.
    rt::timer_handle item_bar_check_timer_;
    // The fail path uploads a run's end once, however often it is entered.
    bool did_upload_fail_ = false;
};

}  // namespace stages::game
