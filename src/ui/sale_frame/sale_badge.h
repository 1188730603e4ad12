#pragma once
// What the three price and bonus badges share: a background picture of the
// "outgame" atlas at 0, 0 and one text field over it in the title font.
// A touchable badge's background is a touch image, which bounces when a
// touch begins on it; a badge that is not touchable takes no touches.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::sale_frame {

class sale_badge : public rt::container {
public:
    static constexpr const char* ATLAS = "outgame";

    struct look {
        const char* background;
        double text_x, text_y, text_width, text_height;
        double text_size;
        std::uint32_t text_color;
        rt::v_align text_v_align;
    };

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Releases the background and the text field; true.
    bool clear();

    const std::shared_ptr<rt::image>& bg() const { return bg_; }
    const std::shared_ptr<rt::text_field>& text_field() const { return text_; }

protected:
    sale_badge(const look& in_look, bool in_is_touchable);
    void set_text(const std::string& in_text);

private:
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::text_field> text_;
};

}  // namespace ui::sale_frame
