#pragma once
// A moving enemy on the board: it falls down its column at its own speed,
// independently of the board's rows, covers the cells under its box once
// its figure has loaded, and can be knocked away by a shield card. The
// three kinds differ in their figure, where they enter and how they move.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/util/position.h"
#include "obj/monster/monster_data.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"

namespace rt {
class tween;
}
namespace ui::util::skeleton {
class armature_set;
}

namespace obj::monster {

class monster : public rt::container {
public:
    // The cells an enemy covers: x the column, y the row.
    using cell_list = std::vector<logic::util::position>;
    static constexpr double THROW_SEC = 1.5;
    static constexpr double THROW_END_X = 1000;
    static constexpr double THROW_END_Y = 500;
    static constexpr int THROW_END_Y_RANGE = 1000;

    monster(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x);
    ~monster() override;

    // One frame of its own motion.
    virtual void move(double in_dt);
    // Releases its figure and flight; it is not used again.
    virtual void clear();
    // It has left the screen and goes.
    virtual bool check_remove() const;
    // The cells under its box on a board standing at in_board_y; none
    // before its figure has loaded.
    std::optional<cell_list> calc_tile_info(double in_board_y) const;
    virtual bool set_velocity(double in_velocity);
    bool restore_velocity();
    // Knocked away by a shield card: it flies off to the right and no
    // longer moves by itself.
    bool throw_effect();

    double velocity() const { return velocity_; }
    rt::rect rect() const;
    bool is_break_tile_type() const { return is_break_tile_type_; }
    std::uint32_t type() const { return type_; }
    std::uint32_t current_mode() const { return current_mode_; }
    std::uint32_t tile_x() const { return tile_x_; }
    double start_y() const { return start_y_; }
    bool is_throwing() const { return is_throwing_; }
    const monster_data& data() const { return data_; }
    // Its figure has loaded and it has a size.
    bool is_loaded() const { return 0 < height_; }

protected:
    // Loads the kind's figure; run when the view joins the display.
    virtual void init() = 0;
    // Places the loaded figure in the view and answers the start y.
    virtual double place_clip(rt::display_object& in_clip) = 0;
    // The animation the figure starts with ("" the first).
    virtual std::string first_animation() const { return ""; }

    void load(const std::string& in_file, const std::string& in_armature_name);
    bool start(const std::string& in_ani_name = "");
    bool stop();

    std::uint32_t type_;
    std::uint32_t tile_x_;
    monster_data data_;
    double velocity_;
    double origin_velocity_;
    bool is_break_tile_type_;
    double width_ = 0;
    double height_ = 0;
    double offset_y_ = 0;
    double start_y_ = 0;
    std::uint32_t current_mode_;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    bool is_throwing_ = false;

private:
    void on_loaded(rt::event& in_event);

    std::shared_ptr<rt::tween> throw_tween_;
    rt::subscription added_;
    rt::subscription loaded_;
};

}  // namespace obj::monster
