#pragma once
// The map of one world: a column of 1024-unit background tiles whose
// pictures load when they come near the view and go when they leave it,
// five object layers in the world map's scene (friends' faces, reward
// bubbles, gate, decorations, chaser), the world's stage buttons, its
// decorations and wandering chaser, and the position tests the culling
// asks. Each world's class gives its tiles and pieces; the factory builds a
// map with init() once it is made, and the map tells the world map it is
// loaded one second later, whether or not its pictures have come.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "stages/world/worldmap/util/map_bg_info.h"

namespace logic::friend_ {
class friend_data;
}
namespace stages::world::worldmap {
class worldmap;
}
namespace stages::world::worldmap::stage_btn {
class btn_list;
class stage_btn;
}  // namespace stages::world::worldmap::stage_btn

namespace stages::world::worldmap::map {

namespace deco {
class chaser;
class deco;
}  // namespace deco
namespace gate {
class gate;
}

class map_abstract {
public:
    static constexpr double A_IMG_BG_HEIGHT = 1024;
    static constexpr unsigned MAX_BG_TILES = 5;
    static constexpr double LOAD_REPORT_MS = 1000;
    static constexpr unsigned POS_Y_STATE_TOP_CULLING = 0;
    static constexpr unsigned POS_Y_STATE_BTM_CULLING = 1;
    static constexpr unsigned POS_Y_STATE_NORMAL = 2;
    static constexpr unsigned POS_Y_STATE_OUT_OF_REGION = 3;

    map_abstract(worldmap* in_owner, std::int32_t in_world_index, std::int32_t in_world_level,
                 std::vector<std::string> in_tile_names);
    virtual ~map_abstract();
    map_abstract(const map_abstract&) = delete;
    map_abstract& operator=(const map_abstract&) = delete;

    // Layers, gate, decorations, stage buttons, chaser, then the load report.
    void init();

    bool refresh_bg_pos(double in_height_below);
    virtual bool refresh_obj_pos();
    virtual bool refresh();
    virtual bool show_obj();
    virtual bool hide_obj(bool in_hide_btn);
    bool set_visible_bg(bool in_visible, unsigned in_index);
    std::optional<util::map_bg_info> find_bg_info(double in_y) const;
    bool is_inside(double in_y) const;
    unsigned calc_pos_y_state(double in_y) const;
    std::shared_ptr<stage_btn::stage_btn> get_stage_btn(std::int32_t in_stage_index) const;
    // The friends' faces of the buttons: false without buttons (folding:
    // also while the buttons are hidden); adding answers whether a button
    // of the friend's stage is in this map.
    bool fold_friend_list();
    bool reset_friend_info();
    bool add_friend_info(const logic::friend_::friend_data* in_data);
    virtual bool clear();

    std::uint32_t last_level() const;
    worldmap* owner() const { return owner_; }
    std::int32_t world_index() const { return world_index_; }
    std::int32_t world_level() const { return world_level_; }
    rt::container* friend_layer() const { return friend_layer_.get(); }
    rt::container* reward_layer() const { return reward_layer_.get(); }
    rt::container* gate_layer() const { return gate_layer_.get(); }
    rt::container* deco_layer() const { return deco_layer_.get(); }
    deco::chaser* chaser() const { return chaser_.get(); }
    gate::gate* gate() const { return gate_.get(); }
    double height() const { return height_; }
    double start_pos_y() const { return start_pos_y_; }
    double top_y() const { return top_y_; }
    double bottom_y() const { return bottom_y_; }
    const std::shared_ptr<stage_btn::btn_list>& stage_btns() const { return stage_btns_; }
    const std::vector<std::shared_ptr<deco::deco>>& deco_vec() const { return deco_vec_; }
    // Tiles whose picture is in the scene now.
    std::size_t held_bg_count() const { return img_bg_dic_.size(); }
    bool is_bg_held(unsigned in_index) const { return img_bg_dic_.count(in_index) > 0; }
    // The picture address of a tile.
    std::string bg_url(unsigned in_index) const;

protected:
    virtual void init_layer();
    std::shared_ptr<rt::container> init_layer_internal(unsigned in_scene_layer);
    // The world's gate; none in the base.
    virtual void init_gate() {}
    // The world's decorations; none in the base.
    virtual void init_deco() {}
    // The world's chaser; none in the base.
    virtual void init_chaser() {}
    bool init_chaser_internal(const std::string& in_file, const std::string& in_armature);
    // Puts the world's gate at (x, y) of the gate layer and builds it.
    void set_gate(std::shared_ptr<gate::gate> in_gate, double in_x, double in_y);
    bool make_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                   bool in_touch_bounce = true, double in_scale_x = 1, const std::string& in_part_name = "",
                   const std::string& in_part_texture = "");
    // An image of the shared "outgame" atlas on a layer; null when the
    // atlas lacks it.
    std::shared_ptr<rt::image> make_img(rt::container* in_layer, const std::string& in_texture, double in_x, double in_y,
                                        double in_scale = 1);
    static std::shared_ptr<rt::container> clear_layer(std::shared_ptr<rt::container>& io_layer);
    void move_layer(const std::shared_ptr<rt::container>& in_layer) const;

private:
    void on_bg_loaded(unsigned in_index, const rt::bitmap& in_bitmap);

    worldmap* owner_;
    std::int32_t world_index_;
    std::int32_t world_level_;
    std::vector<std::string> loading_img_filename_vec_;
    std::map<unsigned, std::shared_ptr<rt::image>> img_bg_dic_;
    // Tiles asked for and not arrived; a picture for a tile no longer
    // wanted by the time it comes is dropped.
    std::set<unsigned> loading_bg_;
    std::shared_ptr<stage_btn::btn_list> stage_btns_;
    std::shared_ptr<deco::chaser> chaser_;
    std::shared_ptr<gate::gate> gate_;
    std::shared_ptr<rt::container> friend_layer_;
    std::shared_ptr<rt::container> reward_layer_;
    std::shared_ptr<rt::container> gate_layer_;
    std::shared_ptr<rt::container> deco_layer_;
    std::shared_ptr<rt::container> chaser_layer_;
    double start_pos_y_ = -1;
    double height_;
    double top_y_ = 0;
    double bottom_y_ = 0;
    double top_culling_y_ = 0;
    double bottom_culling_y_ = 0;
    std::vector<std::shared_ptr<deco::deco>> deco_vec_;
    rt::timer_handle load_report_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stages::world::worldmap::map
