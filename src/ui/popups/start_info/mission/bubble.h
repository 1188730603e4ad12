#pragma once
// The "new" bubble over the mission's question button: one picture that
// acts when tapped.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::start_info::mission {

class bubble : public rt::container {
public:
    bubble(const std::shared_ptr<rt::texture>& in_texture, ui::util::gpu::button::click_fn in_callback);

    bool show();
    bool hide();
    bool clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::popups::start_info::mission
