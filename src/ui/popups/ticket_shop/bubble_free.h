#pragma once
// The "free every day" bubble over the free-spin button (also shown by the
// revival popup's escape button while the escape costs nothing).
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::ticket_shop {

class bubble_free : public rt::container {
public:
    explicit bubble_free(const std::shared_ptr<rt::texture>& in_bg);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::ticket_shop
