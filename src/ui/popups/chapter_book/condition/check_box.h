#pragma once
// The tick box of one entry condition: a tick when met, a cross when not;
// a new box shows the cross.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"

namespace ui::popups::chapter_book::condition {

class check_box : public rt::container {
public:
    static constexpr unsigned STATE_SUCCESS = 1;
    static constexpr unsigned STATE_FAIL = 2;

    explicit check_box(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool set_info(bool in_is_complete);
    bool clear();

    unsigned state() const { return state_; }
    rt::image* tick() const { return img_succ_.get(); }
    rt::image* cross() const { return img_fail_.get(); }

private:
    unsigned state_ = STATE_FAIL;
    std::shared_ptr<rt::image> img_box_;
    std::shared_ptr<rt::image> img_succ_;
    std::shared_ptr<rt::image> img_fail_;
};

}  // namespace ui::popups::chapter_book::condition
