/*
 * Stacks up to three pictures from one atlas and shows one of the two marks over the box,
 * according to the last result given.
 */
#include "ui/popups/chapter_book/condition/check_box.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition {

using ui::util::gpu::util;

check_box::check_box(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto picture = [&](const char* in_name) {
        auto texture = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
        // A missing atlas or picture leaves the pointer null; the box then works without it, as
        // set_info tests each mark.
        if (!texture) return std::shared_ptr<rt::image>();
        auto made = std::make_shared<rt::image>(texture);
        made->set_touchable(false);
        add_child(made);
        return made;
    };
    img_box_ = picture("check_box/check_box");
    img_succ_ = picture("check_box/check_succ");
    img_fail_ = picture("check_box/check_fail");
    // Neither mark has been hidden yet, so this leaves just one showing from the start.
    set_info(false);
}

bool check_box::set_info(bool in_is_complete) {
    state_ = in_is_complete ? STATE_SUCCESS : STATE_FAIL;
    if (img_succ_) img_succ_->set_visible(in_is_complete);
    if (img_fail_) img_fail_->set_visible(!in_is_complete);
    return true;
}

bool check_box::clear() {
    img_box_ = util::clear_img(img_box_, false);
    img_succ_ = util::clear_img(img_succ_, false);
    img_fail_ = util::clear_img(img_fail_, false);
    return true;
}

}  // namespace ui::popups::chapter_book::condition
