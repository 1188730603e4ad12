#pragma once
// The base of the bosses that end a boss stage: it drops in from above the
// screen, then sweeps from side to side along the top; every broken board
// cell inside its box takes one hit point, and at 0 it is dead. Its
// hit points stand in a line of text over its figure.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace obj::boss {

class boss : public rt::container {
public:
    static constexpr std::uint32_t MAX_HP = 20;
    static constexpr double SPEED = 50;
    // Going right, it turns back once past this x.
    static constexpr double SWEEP_RIGHT_X = 500;
    static constexpr const char* HP_PREFIX = "Hp ";

    ~boss() override;

    // The drop, then the sweep.
    void update(double in_sec);
    // Each cell inside the box takes one hit point until none is left;
    // true when one hit.
    bool check_hurt_using_vec(const std::vector<logic::util::position>& in_cells);
    bool check_hurt(const logic::util::position& in_cell);
    // Stops the animation, releases the figure and the text.
    void clear();

    void set_tile_x(std::uint32_t in_col) { tile_x_ = in_col; }
    void set_tile_y(std::int32_t in_row) { tile_y_ = in_row; }
    std::uint32_t type() const { return type_; }
    std::uint32_t tile_x() const { return tile_x_; }
    std::int32_t tile_y() const { return tile_y_; }
    std::uint32_t hp() const { return hp_; }
    bool is_dead() const { return 0 == hp_; }
    int dir() const { return dir_; }
    const std::shared_ptr<rt::text_field>& hp_text() const { return hp_text_; }
    const std::shared_ptr<ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }

protected:
    // The figure's file below the image root (with extension), its armature
    // and its box in cells once loaded.
    boss(std::uint32_t in_type, std::uint32_t in_col, std::string in_file, std::string in_armature_name,
         double in_width, double in_height);

private:
    void init();
    void on_loaded(rt::event& in_event);
    void refresh_hp_text();

    std::uint32_t type_;
    std::uint32_t tile_x_;
    std::int32_t tile_y_ = -1;
    double width_ = 0;
    double height_ = 0;
    double loaded_width_;
    double loaded_height_;
    std::string file_;
    std::string armature_name_;
    std::uint32_t hp_ = MAX_HP;
    int dir_ = -1;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    std::shared_ptr<rt::text_field> hp_text_;
    rt::subscription added_;
    rt::subscription loaded_;
};

}  // namespace obj::boss
