/*
 * Stacks three badge images and a text line, then lets set_info pick one badge and one score by
 * the same index. BACKGROUNDS, img_bg_ and the scores array have to keep the same star order, or
 * the badge and the score would disagree.
 */
#include "ui/popups/start_info/target/target_star_gpu.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::target {

namespace {
using ui::util::gpu::util;
constexpr const char* BACKGROUNDS[] = {"mission/target_star1", "mission/target_star2", "mission/target_star3"};
constexpr std::uint32_t TEXT_COLOR = 0x6B3A1E;
}  // namespace

target_star_gpu::target_star_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    for (std::size_t i = 0; i < img_bg_.size(); ++i) {
        img_bg_[i] = util::init_img(nullptr, in_atlas, BACKGROUNDS[i]);
        if (img_bg_[i]) add_child(img_bg_[i]);
    }
    // Centres the line on the first badge: one 100 high puts the text at (100 - 60) / 2 = 20.
    // Without that badge the text stands at 0.
    const double height = img_bg_[0] ? img_bg_[0]->height() : TEXT_HEIGHT;
    txt_ = util::init_text(nullptr, TEXT_X, (height - TEXT_HEIGHT) / 2, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    add_child(txt_);
}

bool target_star_gpu::set_info(const logic::stage_data::data::stage_data* in_stage_data, std::uint32_t in_star) {
    // Tested before anything is touched, as in_star indexes the three scores below; 2 is the last
    // one.
    if (!in_stage_data || 2 < in_star) return false;
    // Leaves only the chosen badge visible; a badge whose image is missing is skipped.
    for (std::size_t i = 0; i < img_bg_.size(); ++i)
        if (img_bg_[i]) img_bg_[i]->set_visible(i == in_star);
    const std::uint32_t scores[] = {in_stage_data->condition_star1(), in_stage_data->condition_star2(),
                                    in_stage_data->condition_star3()};
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SHOP_TARGET_SCORE) + " : " +
                   logic::game::UserCurrency::thousandsSeperate(scores[in_star]));
    return true;
}

void target_star_gpu::clear() {
    for (auto& bg : img_bg_) bg = util::clear_img(bg, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace ui::popups::start_info::target
