/*
 * Draws the header strip and writes its column heads at fixed places. The column sizes it
 * publishes are also used by the rows to place their cells, so a change to them moves heads and
 * cells together.
 */
#include "ui/popups/survival_ready/reward/top.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::reward {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
constexpr double DEFAULT_HEIGHT = 52;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
// The order is the range index that the rows use to fetch prizes, so index 1 must stay the prize
// for ranks 2 to 5.
constexpr std::array<const char*, top::RANGES> RANGE_NAMES = {"1", "2~5", "6~10", "11~30", "31~50", "51~100"};
}  // namespace

top::top(const std::shared_ptr<rt::texture>& in_texture) {
    img_bg_ = util::init_img_using_texture(nullptr, in_texture);
    if (img_bg_) {
        img_bg_->set_scale(BG_SCALE);
        add_child(img_bg_);
    }
    // The heads are centred over the strip's height, or over 52 when there is no picture.
    const double height = img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT;
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    // Makes one centred head, adds it and returns it for keeping.
    auto head = [&](double in_x, double in_width, const std::string& in_text) {
        auto field = util::init_text(nullptr, in_x, 0, in_width, height, TEXT_SIZE, TEXT_COLOR, font, rt::h_align::center,
                                     rt::v_align::center);
        field->set_text(in_text);
        add_child(field);
        return field;
    };
    txt_league_ = head(0, LEAGUE_COLUMN, text_of(lang_enum::TXT_SURVIVAL_LEAGUE));
    // Range 3 starts at 120 + 3 * 73 = 339 and reads "11~30" put into the rank text.
    for (std::size_t range = 0; range < RANGES; ++range)
        txt_ranges_[range] = head(LEAGUE_COLUMN + static_cast<double>(range) * RANGE_COLUMN, RANGE_COLUMN,
                                  logic::lang::lang_format::fill(text_of(lang_enum::TXT_RANK), {RANGE_NAMES[range]}));
    set_touchable(false);
}

void top::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_league_ = util::clear_text(txt_league_);
    for (auto& field : txt_ranges_) field = util::clear_text(field);
}

}  // namespace ui::popups::survival_ready::reward
