#pragma once
// The progress toast below the top bar: in break-tile stages it pops up
// when a third and again when two thirds of a tile target are collected,
// and whenever the heroine takes a ticket. It fades in, stays two seconds
// and fades out; never during the run's ready states.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/anim/tween.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/remain_ui_data.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui {

class remain_ui : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr double FADE_IN = 0.3;
    static constexpr double HOLD_MS = 2000;
    static constexpr double FADE_OUT = 1;
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 80;

    explicit remain_ui(istage_field& in_owner);
    ~remain_ui() override;

    bool set_type_get_item(const std::map<std::uint32_t, double>& in_requirements);
    // True when the toast was shown for this count.
    bool check_show_ui(std::uint32_t in_index, std::uint32_t in_collected);
    bool show_take_ticket();
    void hide() { rt::container::set_visible(false); }
    // Only hides: the toast shows itself when it has something to say.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    void reset() { records_.reset(); }
    bool clear();

    const rt::text_field* text() const { return text_.get(); }
    const rt::image* icon() const { return icon_.get(); }
    const std::optional<std::vector<remain_ui_data>>& records() const { return records_; }

private:
    bool show(const std::shared_ptr<rt::texture>& in_icon, std::string in_text);

    istage_field* owner_;
    std::shared_ptr<rt::image> background_;
    std::shared_ptr<rt::image> icon_;
    std::shared_ptr<rt::text_field> text_;
    std::optional<std::vector<remain_ui_data>> records_;
    std::shared_ptr<rt::tween> fade_;
    rt::timer_handle hold_;
};

}  // namespace stages::game::game_ui
