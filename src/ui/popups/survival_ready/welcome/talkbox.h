#pragma once
// The welcome page's bubble that explains survival mode: the bubble drawn
// at double size, its pointer towards the host and one centred text.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::survival_ready::welcome {

class talkbox : public rt::container {
public:
    static constexpr double TEXT_SIZE = 28;

    talkbox(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer,
            const std::string& in_text);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

protected:
    // The bubble and its pointer; the text area's box is the bubble's
    // inside. Shared with the login bubble.
    void init_bubble(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer);
    double bubble_width() const;
    double bubble_height() const;
    std::shared_ptr<rt::text_field> make_text(double in_y, double in_height, const std::string& in_text);

    talkbox() = default;

private:
    std::shared_ptr<rt::image> img_bubble_;
    std::shared_ptr<rt::image> img_pointer_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::survival_ready::welcome
