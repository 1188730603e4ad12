#pragma once
// A check box with a tick for a reached target or a cross for a missed one.
// The fail form's check list and the survival level's condition rows use it.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::gpu {

class check_gpu : public rt::container {
public:
    static constexpr int TYPE_SUCCESS = 1;
    static constexpr int TYPE_FAIL = 2;

    // A new check shows the cross.
    check_gpu();

    // The tick when complete, else the cross; true.
    bool set_info(bool in_is_complete);
    int type() const { return type_; }
    // Releases the three pictures; true.
    bool clear();

private:
    std::shared_ptr<rt::image> img_box_;
    std::shared_ptr<rt::image> img_succ_;
    std::shared_ptr<rt::image> img_fail_;
    int type_ = TYPE_FAIL;
};

}  // namespace ui::gpu
