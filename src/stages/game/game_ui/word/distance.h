#pragma once
// The remaining-distance toast: when a third and again when two thirds of
// the stage distance are run, it tells how far is left. Never in time or
// survival stages, and not during the ready states.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/word/word_cycle.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::word {

class distance : public rt::container {
public:
    static constexpr double Y = 200;

    explicit distance(istage_field& in_owner);

    // True when the toast was shown.
    bool check_show_dist_ui();
    void hide() { rt::container::set_visible(false); }
    void reset();
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    std::uint32_t dist_step() const { return dist_step_; }
    const rt::text_field* text() const { return text_.get(); }

private:
    istage_field* owner_;
    std::shared_ptr<rt::image> background_;
    std::shared_ptr<rt::text_field> text_;
    word_cycle cycle_;
    std::uint32_t dist_step_ = 0;
};

}  // namespace stages::game::game_ui::word
