#pragma once
// The front/back toggle of a raised set card: a button that darkens while
// pressed, with its caption over it.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "ui/util/gpu/text_button.h"

namespace ui::dress_room::card {

class btn_view : public rt::container {
public:
    using click_fn = ui::util::gpu::text_button::click_fn;
    btn_view(const std::shared_ptr<rt::texture>& in_texture, click_fn in_click);
    bool set_text(const std::string& in_text);
    bool clear();

    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_; }

private:
    std::shared_ptr<ui::util::gpu::text_button> btn_;
};

}  // namespace ui::dress_room::card
