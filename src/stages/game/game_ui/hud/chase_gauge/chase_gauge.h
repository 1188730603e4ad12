#pragma once
// The upright gauge at the screen's left edge in chase stages: the heroine
// at the bottom, the runaway's face at the top and a bar that fills upward
// as the heroine closes in. The face turns surprised past halfway and
// cries once she is caught. The result and revival screens make their own
// gauge without a game stage; it then pops no surprise marks.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::hud::chase_gauge {

class chase_gauge : public rt::container {
public:
    enum class face { normal, surprise, cry };

    // Below this ratio the runaway looks surprised.
    static constexpr double SURPRISE_RATIO = 0.5;
    static constexpr double DEFAULT_X = 10;
    static constexpr double DEFAULT_Y = 250;

    explicit chase_gauge(stages::game::istage_field* in_owner = nullptr);

    // 1 far ahead, 0 reached; clamped to 0..1.
    bool set_info(double in_ratio);
    bool catch_runaway();
    bool reset();
    void show() { rt::container::set_visible(true); }
    void hide() { rt::container::set_visible(false); }
    // Only hides: the game screen shows the gauge by stage type.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    face current_face() const { return face_; }
    // The share of the bar shown, from the heroine's end.
    double fill() const { return bar_ ? bar_->ratio() : 0; }

private:
    void set_ratio(double in_ratio);
    void change_face(face in_face);

    stages::game::istage_field* owner_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::gauge_image> bar_;
    std::shared_ptr<rt::image> img_kolu_;
    std::shared_ptr<rt::image> img_zizi_;
    face face_ = face::normal;
};

}  // namespace stages::game::game_ui::hud::chase_gauge
