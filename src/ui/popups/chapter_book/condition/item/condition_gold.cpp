#include "ui/popups/chapter_book/condition/item/condition_gold.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/chapter_book/condition/condition_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition::item {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

condition_gold::condition_gold() : condition_abstract(condition_enum::TYPE_GOLD) {}

void condition_gold::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    condition_abstract::init(in_atlas);
    txt_lack_ = util::init_text(self<rt::container>(), 76, ROW_HEIGHT, 220, 36, 26, LACK_COLOR,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                rt::v_align::center);
    if (txt_lack_) {
        txt_lack_->set_text(text_of(lang_enum::TXT_LACK_GOLD));
        txt_lack_->set_visible(false);
    }
}

void condition_gold::init_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas) { img_gold_ = make_icon(in_atlas, "gold"); }

bool condition_gold::set_info(std::int32_t, double in_current, double in_need) {
    set_desc(std::to_string(static_cast<long long>(std::floor(in_need))) + " " + text_of(lang_enum::TXT_GOLD));
    const bool met = check_success(in_current, in_need);
    if (txt_lack_) txt_lack_->set_visible(!met);
    return met;
}

bool condition_gold::clear() {
    img_gold_ = util::clear_img(img_gold_, false);
    txt_lack_ = util::clear_text(txt_lack_);
    return condition_abstract::clear();
}

}  // namespace ui::popups::chapter_book::condition::item
