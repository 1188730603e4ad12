#pragma once
// The big box in the HUD with the moves left of a stage with a move limit.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::move_count {

class move_count : public rt::container {
public:
    move_count();

    // -1 (no move limit) hides the box and keeps the text; false then.
    // Does not show the box.
    bool set_count(std::int32_t in_count);
    // Shown only with a number to show.
    bool refresh_visible();
    void show() { rt::container::set_visible(true); }
    void hide() { rt::container::set_visible(false); }
    // Only hides: showing goes through refresh_visible.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    // Empties the text; the visibility stays.
    void reset();
    void clear();

    const rt::text_field *text() const { return text_.get(); }

private:
    std::shared_ptr<rt::text_field> text_;
};

}  // namespace stages::game::game_ui::move_count
