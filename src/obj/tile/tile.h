#pragma once
// A cell's content on the board: a 108 x 108 node that shows its tile
// index's still picture or idle animation, plays a hover animation under a
// desktop pointer, shakes when a move is refused, shrinks under a box and
// springs back when the box goes, and knows its cell. Subclasses vary the
// look and the press feedback by index; the factory makes every tile.
#include <memory>
#include <vector>

#include "common_lib/event_listener/gpu/event_listener_data.h"
#include "logic/tile/tile_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"

namespace ui::util::gpu {
class button;
}

namespace obj::tile {

class util_shake;
class util_scale_tween;

class tile : public rt::container {
public:
    static constexpr double SIZE = 108;
    static constexpr double CLIP_FPS = 24;
    static constexpr double PRESS_SCALE = 1.3;
    static constexpr double OVER_SCALE = 1.2;

    explicit tile(::logic::tile::tile_index in_index);
    ~tile() override;

    bool set_idle_ani();
    // The last pointer hover lies on the tile's cell.
    bool is_inside() const;
    void set_array_pos(int in_col, int in_row);
    void reset();
    // The final release; the tile is not used again.
    virtual bool clear();
    // Re-initialises the tile for an index; true.
    bool set_info(::logic::tile::tile_index in_index);
    void show(bool in_play = true);
    void hide();
    // The row below went away: the tile keeps its place on screen one row lower in number.
    void update_when_tile_row_removed();
    bool shake();
    bool end_shake();
    bool reset_tween();
    bool small_scale();
    void up_scale(double in_duration = 0);
    // The clips play at half the rate given.
    void set_fps(double in_fps);

    double width() const override { return SIZE; }
    double height() const override { return SIZE; }

    ::logic::tile::tile_index index() const { return index_; }
    std::uint32_t type() const { return type_; }
    int real_x() const { return real_x_; }
    int real_y() const { return real_y_; }
    int prev_array_pos_x() const { return prev_array_pos_x_; }
    int prev_array_pos_y() const { return prev_array_pos_y_; }
    int array_pos_x() const { return array_pos_x_; }
    int array_pos_y() const { return array_pos_y_; }
    void set_array_pos_x(int in_col);
    void set_array_pos_y(int in_row);
    // The cell, and the node's own place, in the space of the container's
    // parent (the screen for a board tile); a new rectangle every read.
    rt::rect rect() const;
    rt::rect rect_origin() const;
    // What effects copy of the tile's look: the idle clip's first frame, else the still picture.
    std::shared_ptr<rt::texture> texture() const;
    bool is_small() const;
    const rt::movie_clip* current_clip() const { return current_mc_; }
    const ui::util::gpu::button* button() const { return btn_.get(); }

protected:
    virtual void onAddedToStage();
    void init();
    virtual std::shared_ptr<rt::texture> get_btn_texture(::logic::tile::tile_index in_index) const;
    bool set_btn_texture(const std::shared_ptr<rt::texture>& in_texture);
    void enable_touch();
    void disable_touch();
    void add_touch_event();
    bool set_btn_visible(bool in_visible);
    void clear_internal();
    void clear_ani();
    void clear_btn();
    void set_info_internal();
    void build_clips();

private:
    void on_touch(rt::event& in_event);
    bool play_clip(rt::movie_clip* in_clip, bool in_loop);
    void stop_clip(rt::movie_clip* in_clip);
    void stop_clips();
    void start_hover_check();
    void stop_hover_check();
    void on_hover_frame();
    void update_real_pos();
    double container_y() const;

    ::logic::tile::tile_index index_;
    std::uint32_t type_;
    int prev_array_pos_x_ = -1;
    int prev_array_pos_y_ = -1;
    int array_pos_x_ = -1;
    int array_pos_y_ = -1;
    int real_x_ = 0;
    int real_y_ = -1;
    std::shared_ptr<rt::movie_clip> mc_idle_ani_;
    std::shared_ptr<rt::movie_clip> mc_over_ani_;
    rt::movie_clip* current_mc_ = nullptr;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<util_shake> util_shake_;
    std::unique_ptr<util_scale_tween> util_scale_tween_;
    rt::subscription added_listener_;
    rt::subscription hover_check_;
    common_lib::event_listener::gpu::listener_callback touch_listener_;
};

}  // namespace obj::tile
