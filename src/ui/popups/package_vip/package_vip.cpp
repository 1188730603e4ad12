/*
 * Adds two centred, localized texts to the shared package popup, which does the rest. They are
 * made in init_texts and live in the content group, so that group has to exist before the hook
 * runs. clear() lets go of them ahead of the base's own clearing.
 */
#include "ui/popups/package_vip/package_vip.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::package_vip {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

// Kept free on both sides: 562 - 2 * 40 leaves text fields 482 wide.
constexpr double MARGIN = 40;
constexpr double TITLE_Y = 408;
constexpr double TITLE_HEIGHT = 44;
constexpr double TITLE_SIZE = 32;
// The title ends at 408 + 44 = 452, so the description starts 2 units below it.
constexpr double DESC_Y = 454;
constexpr double DESC_HEIGHT = 50;
constexpr double DESC_SIZE = 26;
constexpr std::uint32_t TITLE_COLOR = 0xFFE066;
constexpr std::uint32_t DESC_COLOR = 0xFFFFFF;
}  // namespace

package_vip::package_vip() : package_popup(logic::shop::package_enum::TYPE_VIP, PATH) {}

void package_vip::init_texts() {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_buff_title_ = gpu_util::init_text(group_, MARGIN, TITLE_Y, WIDTH - 2 * MARGIN, TITLE_HEIGHT, TITLE_SIZE,
                                          TITLE_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_buff_title_->set_text(text_of(lang_enum::TXT_VIP_TAKE));
    txt_buff_desc_ = gpu_util::init_text(group_, MARGIN, DESC_Y, WIDTH - 2 * MARGIN, DESC_HEIGHT, DESC_SIZE, DESC_COLOR,
                                         fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_buff_desc_->set_text(text_of(lang_enum::TXT_VIP_EFFECT));
}

bool package_vip::clear() {
    txt_buff_title_ = gpu_util::clear_text(txt_buff_title_);
    txt_buff_desc_ = gpu_util::clear_text(txt_buff_desc_);
    return package_popup::clear();
}

}  // namespace ui::popups::package_vip
