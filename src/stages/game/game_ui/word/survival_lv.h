#pragma once
// The survival level-up banner: the new level's title over its description,
// across the screen, fading in and out again.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/word/word_cycle.h"

namespace stages::game::game_ui::word {

class survival_lv : public rt::container {
public:
    static constexpr double Y = 420;

    survival_lv();

    // Levels below 2 show nothing.
    void show(std::int32_t in_level);
    void hide() { rt::container::set_visible(false); }
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    const rt::text_field* title() const { return title_.get(); }
    const rt::text_field* description() const { return description_.get(); }

private:
    std::shared_ptr<rt::image> band_;
    std::shared_ptr<rt::text_field> title_;
    std::shared_ptr<rt::text_field> description_;
    word_cycle cycle_;
};

}  // namespace stages::game::game_ui::word
