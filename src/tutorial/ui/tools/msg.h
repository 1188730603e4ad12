#pragma once
// The guide's message box at the foot of the screen: a portrait of the
// guide above a text panel. It keeps its text and visibility from step to
// step; shown after being hidden it fades in over half a second.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace tutorial::ui::tools {

class msg : public rt::container {
public:
    static constexpr double FADE_SECONDS = 0.5;

    // Builds the portrait "msg/roni", the panel and the text from the atlas.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Sets the text and shows the box; false without a text field.
    bool set_info(const std::string& in_text);
    // Fades in from alpha 0 when hidden; nothing when already visible.
    void show();
    void hide();
    // Takes the picture's size and puts it at in_y; false without either.
    bool set_character(const std::shared_ptr<rt::texture>& in_texture, double in_y);
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }
    const std::shared_ptr<rt::image>& portrait() const { return img_character_; }
    const std::shared_ptr<rt::image>& panel() const { return img_bg_; }

private:
    std::shared_ptr<rt::image> img_character_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<rt::tween> tween_ = std::make_shared<rt::tween>();
};

}  // namespace tutorial::ui::tools
