#pragma once
// The narration panel: a dark frame with a line of white text, centred
// across the screen at the height a step gives.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace ui::util {
class scale9_image;
}

namespace tutorial::ui::tools {

class narration : public rt::container {
public:
    static constexpr double WIDTH = 713;
    static constexpr double HEIGHT = 157;

    void init();
    // The panel at in_y (x stays), with the text, visible.
    void show(const std::string& in_text, double in_y);
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<::ui::util::scale9_image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace tutorial::ui::tools
