#pragma once
// One column warning: a band over the column with the enemy's picture and
// a question mark. The band slides in, then the warning blinks faster and
// faster while its time runs out; 1 s after that a real warning makes its
// enemy in the column, an announcement (fake) only goes.
#include <cstdint>
#include <memory>

#include "obj/monster/monster_data.h"
#include "runtime/display/container.h"

namespace rt {
class image;
class tween;
}  // namespace rt

namespace stages::game::game_ui::danger {

class danger_list;

class danger_item : public rt::container {
public:
    static constexpr const char* REGION_BALL = "game/ui/monster_warning/ball/region";
    static constexpr const char* IMG_BALL = "game/ui/monster_warning/ball/img";
    static constexpr const char* REGION_ROBOT = "game/ui/monster_warning/robot/region";
    static constexpr const char* IMG_ROBOT = "game/ui/monster_warning/robot/img";
    static constexpr const char* IMG_QUESTION = "game/ui/monster_warning/question";
    static constexpr double SLIDE_SEC = 1;
    // The band is three cells tall over its one-cell column.
    static constexpr double BAND_WIDTH = 108;
    static constexpr double BAND_HEIGHT = 324;
    static constexpr double IMG_SIZE = 92;
    static constexpr double IMG_Y = 100;
    static constexpr double QUESTION_SIZE = 60;
    static constexpr double QUESTION_Y = 26;
    // One fade lasts 0.5 s with 5 s or more left, 0.1 s with 1 s or less.
    static constexpr double BLINK_SLOW_SEC = 0.5;
    static constexpr double BLINK_FAST_SHARE = 0.2;
    // The warning ends this long after its time has run out.
    static constexpr double END_AFTER_SEC = 1;

    danger_item(danger_list& in_list, std::uint32_t in_type, std::uint32_t in_tile_x,
                const obj::monster::monster_data& in_data, bool in_is_fake);
    ~danger_item() override;

    // Builds the pictures and slides the band in; once, after construction.
    void init();

    // Counts down; true in the frame it ends (its enemy made unless fake).
    bool update(double in_dt);
    void hide();
    void reset();
    void clear();

    int enemy_tile_x() const { return enemy_tile_x_; }
    int enemy_type() const { return enemy_type_; }
    double remain_time() const { return remain_time_; }
    bool is_fake() const { return is_fake_; }
    // The length of the fade running now.
    double blink_duration() const { return blink_duration_; }
    // The length of a fade with in_remain seconds left.
    static double calc_blink_duration(double in_remain);

private:
    void build_pictures();
    void start_slide();
    void on_slid_in();
    void blink_down();
    void blink_up();
    void stop_tween();

    int enemy_type_;
    int enemy_tile_x_;
    double remain_time_;
    obj::monster::monster_data monster_data_;
    bool is_fake_;
    double blink_duration_ = BLINK_SLOW_SEC;
    std::shared_ptr<rt::image> region_;
    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::image> question_;
    std::shared_ptr<rt::tween> tween_;
    danger_list* list_;
};

}  // namespace stages::game::game_ui::danger
