#pragma once
// The banner over the tutorial-stage panel: its picture at twice its size
// with one centred line saying this is a tutorial stage.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::start_info::info {

class tuto_msg : public rt::container {
public:
    explicit tuto_msg(const std::shared_ptr<rt::texture>& in_texture);

    bool clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::start_info::info
