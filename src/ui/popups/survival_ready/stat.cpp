/*
 * Shows three title and value pairs. The constructor makes the fields and writes the titles, while
 * the values stay unwritten until refresh() reads them from the survival managers, so refresh()
 * must run whenever those records change.
 */
#include "ui/popups/survival_ready/stat.h"

#include <cstdint>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

// Brown titles, dark values, as on the lobby's other plates.
constexpr std::uint32_t TITLE_COLOR = 0x8A5A2B;
constexpr std::uint32_t VALUE_COLOR = 0x3B2412;

// Rank 0 stands for no rank: 0 puts "-" into the rank text, 7 puts "7".
std::string rank_text(std::uint32_t in_rank) {
    return logic::lang::lang_format::fill(text_of(lang_enum::TXT_RANK), {0 == in_rank ? "-" : std::to_string(in_rank)});
}

}  // namespace

stat::stat() {
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    for (std::size_t row = 0; row < ROWS; ++row) {
        // Rows are stacked by index, so row 2 starts at y = 80; title and value each take 180 of
        // the 360 width.
        const double y = static_cast<double>(row) * ROW_HEIGHT;
        titles_[row] = util::init_text(nullptr, 0, y, WIDTH / 2, ROW_HEIGHT, TEXT_SIZE, TITLE_COLOR, font,
                                       rt::h_align::left, rt::v_align::center);
        values_[row] = util::init_text(nullptr, WIDTH / 2, y, WIDTH / 2, ROW_HEIGHT, TEXT_SIZE, VALUE_COLOR, font,
                                       rt::h_align::right, rt::v_align::center);
        add_child(titles_[row]);
        add_child(values_[row]);
    }
    titles_[0]->set_text(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_RANKING));
    titles_[1]->set_text(text_of(lang_enum::TXT_WORLD_RANKING));
    titles_[2]->set_text(text_of(lang_enum::TXT_MY_BEST_SCORE));
}

// The order of the values must match the order of the titles set in the constructor, as only the
// row index ties them together.
bool stat::refresh() {
    const auto& mine = logic::survival::survival_my_info::getInstance();
    values_[0]->set_text(rank_text(logic::survival::survival_ranking_manager::getInstance().my_rank_normal()));
    values_[1]->set_text(rank_text(mine.total_rank()));
    values_[2]->set_text(logic::game::UserCurrency::thousandsSeperate(mine.best_score()));
    return true;
}

// Takes the fields off the container but leaves the arrays holding them, so title() and value()
// still refer to live objects.
bool stat::clear() {
    remove_children();
    return true;
}

}  // namespace ui::popups::survival_ready
