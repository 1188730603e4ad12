#pragma once
// The world screen's scrolling map. It builds one map per world of the
// graph of worlds and stacks them upward from the first world in one frame
// (the first map's lower edge at HEIGHT, later maps above it, so higher
// worlds have smaller y; the container's own y is the view offset). It
// keeps the heroine and the play marker, finds the stage the player is to
// play next, places the heroine beside it, keeps the view on her and shows
// only the map objects and background tiles near the view. What its maps
// build after they are made (their stage buttons) is built a piece a frame
// behind the loading screen, and is over before the maps report loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/paced_steps.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "stages/world/worldmap/util/map_bg_info.h"

namespace stages::world {
class stage_world;
}
namespace ui::figure::friend_ {
class friend_list;
}
namespace obj::character::runaway {
class zizi;
}
namespace stages::game::effect {
class pop_effect;
}

namespace stages::world::worldmap {

namespace map {
class map_abstract;
class map_factory;
}  // namespace map
namespace scene {
class scene;
}
namespace stage_btn {
class play_stage;
class stage_btn;
}  // namespace stage_btn
namespace util {
class util_scroll;
}
class character;

class worldmap : public rt::container {
public:
    // Screen y at which the view keeps the heroine.
    static constexpr double WORLDMAP_Y_OFFSET = 600;
    static constexpr double WORLD3_GATE_OFFSET = 4905;
    static constexpr double STAR_FALL_STEP_MS = 300;
    static constexpr double PLAY_MARKER_OFFSET = 10;

    explicit worldmap(stage_world* in_owner);
    ~worldmap() override;

    bool complete_load_worldmap();
    // A piece of the build for a later frame, in the order asked; all are
    // built before the maps report loaded.
    void build_later(std::function<void()> in_piece);
    double refresh_map_pos();
    void add_event();
    void remove_event();
    void start_scroll();
    void stop_scroll();
    void update(double in_seconds);
    void refresh(bool in_just_unlocked = false);
    bool refresh_pos();
    bool set_character_pos(double in_x, double in_y, bool in_direct = false, bool in_just_unlocked = false);
    bool refresh_next_world_door();
    // Puts the heroine and both companions where they wait before the gate
    // of world level N; nothing for a level the game has no place for.
    void place_before_gate(std::int32_t in_level);
    // Puts each friend's face at the button of the stage they are to play
    // next, taking away the faces placed before: a friend who moved on, or
    // a friend just added, stands where the last answer says. False until
    // the friends' stages have come, and for an empty friend list.
    bool refresh_friend_challenge_stage();
    bool auto_move_chaser();
    // The heroine's two companions: shown facing front, or hidden. True.
    bool set_visible_friend_list(bool in_visible);
    // The rabbit that stories bring along, made on the first call.
    obj::character::runaway::zizi* init_zizi();
    bool clear_zizi();
    bool show_challenge_stage_info_popup();
    std::shared_ptr<stage_btn::stage_btn> get_stage_btn(std::int32_t in_stage_index) const;
    map::map_abstract* get_map_using_world_index(std::int32_t in_world_index) const;
    map::map_abstract* get_map_using_world_level(std::int32_t in_world_level) const;
    std::uint32_t get_total_level() const;
    void show();
    void hide();
    void clear();

    // Culling and background tiles.
    int find_world_level_using_pos_y(double in_y) const;
    void add_bg_loading_count() { ++bg_loading_count_; }
    void sub_bg_loading_count() {
        if (0 < bg_loading_count_) --bg_loading_count_;
    }
    void force_culling();
    void frame_culling();
    void refresh_bg_window();
    // Map-frame ys the tile window samples for the current view, in order.
    std::vector<double> bg_sample_ys() const;

    stage_world* owner() const { return owner_; }
    util::util_scroll* util_scroll() const { return util_scroll_.get(); }
    scene::scene* scene() const { return scene_.get(); }
    std::int32_t current_challenge_stage_index() const { return current_challenge_stage_index_; }
    character* get_character() const { return character_.get(); }
    ui::figure::friend_::friend_list* friend_list() const { return friend_list_.get(); }
    obj::character::runaway::zizi* zizi() const { return zizi_.get(); }
    stage_btn::play_stage* play_stage_btn() const { return play_stage_btn_.get(); }
    double world3_gate_pos_y() const { return world3_gate_pos_y_; }
    // Where the stories pop their question marks, over everything.
    stages::game::effect::pop_effect* pop_effect() const { return pop_effect_.get(); }
    bool is_moving_scroll() const;
    const std::shared_ptr<stage_btn::stage_btn>& current_stage_btn() const { return current_stage_btn_; }
    void set_current_stage_btn(const std::shared_ptr<stage_btn::stage_btn>& in_button);
    const std::vector<std::unique_ptr<map::map_abstract>>& map_vec() const { return map_vec_; }
    unsigned loading_map_count() const { return loading_map_count_; }
    int bg_loading_count() const { return bg_loading_count_; }
    const std::vector<util::map_bg_info>& prev_map_bg_info_vec() const { return prev_map_bg_info_vec_; }
    double total_height() const { return total_height_; }

private:
    void init();
    void build_maps();
    void build_map(std::int32_t in_world_index);
    void refresh_challenge_stage();
    void play_star_fall();
    void refresh_character_pos(bool in_just_unlocked);
    // Where the heroine waits before the gate of world level N; none for
    // a level the game has no place for.
    struct gate_place {
        double x, y, cook_x, cook_y, killer_x, killer_y;
    };
    std::optional<gate_place> gate_place_of(std::int32_t in_level) const;
    void on_scroll_stop(bool in_value);
    void on_touch(rt::event& in_event);

    stage_world* owner_;
    std::shared_ptr<character> character_;
    std::shared_ptr<ui::figure::friend_::friend_list> friend_list_;
    std::shared_ptr<obj::character::runaway::zizi> zizi_;
    std::shared_ptr<stage_btn::play_stage> play_stage_btn_;
    std::unique_ptr<util::util_scroll> util_scroll_;
    std::int32_t prev_challenge_stage_index_ = -1;
    std::int32_t current_challenge_stage_index_ = -1;
    std::shared_ptr<stage_btn::stage_btn> current_stage_btn_;
    std::unique_ptr<map::map_factory> factory_;
    std::shared_ptr<scene::scene> scene_;
    double world3_gate_pos_y_ = 0;
    std::shared_ptr<stages::game::effect::pop_effect> pop_effect_;
    int bg_loading_count_ = 0;
    unsigned loading_map_count_ = 0;
    double prev_y_ = -1;
    bool has_prev_y_ = false;
    std::vector<util::map_bg_info> prev_map_bg_info_vec_;
    std::vector<std::unique_ptr<map::map_abstract>> map_vec_;
    double total_height_ = 0;
    bool listening_scroll_ = false;
    bool cleared_ = false;
    rt::subscription added_;
    rt::subscription scroll_stop_;
    rt::subscription touch_;
    rt::subscription unlock_;
    rt::paced_steps build_steps_;
    rt::timer_handle no_map_report_;
    std::vector<rt::timer_handle> star_fall_timers_;
};

}  // namespace stages::world::worldmap
