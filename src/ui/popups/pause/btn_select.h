#pragma once
// A sound switch of the pause popup: a framed button with an icon and a red
// strike over it while the option is off.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"

namespace ui::util {
class scale9_btn;
}

namespace ui::popups::pause {

class btn_select : public rt::container {
public:
    static constexpr double SIZE = 130;

    btn_select(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click,
               const std::string& in_icon);
    ~btn_select() override;

    // False when the atlas had no strike picture.
    bool set_visible_stop(bool in_visible);
    bool is_stopped() const { return img_line_ && img_line_->visible(); }
    bool clear();

    const std::shared_ptr<ui::util::scale9_btn>& btn() const { return btn_; }

private:
    std::shared_ptr<ui::util::scale9_btn> btn_;
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::image> img_line_;
};

}  // namespace ui::popups::pause
