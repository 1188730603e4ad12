#include "ui/popups/chapter_book/condition/item/condition_star.h"

#include <cmath>

#include "ui/popups/chapter_book/condition/condition_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition::item {

using ui::util::gpu::util;

condition_star::condition_star() : condition_abstract(condition_enum::TYPE_STAR) {}

void condition_star::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    condition_abstract::init(in_atlas);
    star_lack_ = std::make_shared<star_lack>();
    star_lack_->set_position(10, ROW_HEIGHT + 6);
    add_child(star_lack_);
    star_lack_->init(in_atlas);
    star_lack_->hide();
}

void condition_star::init_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    img_star_ = make_icon(in_atlas, "star");
    img_star_fail_ = make_icon(in_atlas, "star_fail");
}

bool condition_star::set_info(std::int32_t in_world_level, double in_current, double in_need) {
    set_desc(std::to_string(static_cast<long long>(std::floor(in_current))) + "/" +
             std::to_string(static_cast<long long>(std::floor(in_need))));
    const bool met = check_success(in_current, in_need);
    if (img_star_) img_star_->set_visible(met);
    if (img_star_fail_) img_star_fail_->set_visible(!met);
    if (star_lack_) {
        if (met) {
            star_lack_->hide();
        } else {
            star_lack_->set_info(in_world_level - 1);
            star_lack_->show();
        }
    }
    return met;
}

bool condition_star::clear() {
    img_star_ = util::clear_img(img_star_, false);
    img_star_fail_ = util::clear_img(img_star_fail_, false);
    if (star_lack_) {
        star_lack_->clear();
        star_lack_->remove_from_parent();
        star_lack_.reset();
    }
    return condition_abstract::clear();
}

}  // namespace ui::popups::chapter_book::condition::item
