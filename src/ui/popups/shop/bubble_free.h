#pragma once
// The "free today" bubble that stands on a priced button while its daily
// free use is still open.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::shop {

class bubble_free : public rt::container {
public:
    explicit bubble_free(std::shared_ptr<rt::texture> in_texture);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::shop
