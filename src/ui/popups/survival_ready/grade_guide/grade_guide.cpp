/*
 * Fills the shared lobby panel with a note line, the player's own summary and one row per league.
 * The rows get their content when they are made, so refresh() passes on to the summary alone.
 * clear() takes down the panel's own parts before the frame they stand in.
 */
#include "ui/popups/survival_ready/grade_guide/grade_guide.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::grade_guide {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double REFRESH_Y = 54;
constexpr double REFRESH_HEIGHT = 32;
constexpr double REFRESH_SIZE = 20;
constexpr std::uint32_t REFRESH_COLOR = 0x8A5A36;
// The note ends at 54 + 32 = 86, just above the summary at 88. At its fallback height of 52 the
// summary ends at 140, clear of the rows at 144.
constexpr double TOP_Y = 88;
constexpr double ROWS_Y = 144;
}  // namespace

grade_guide::grade_guide(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : lobby_panel(in_owner, in_atlas, text_of(lang_enum::TXT_SURVIVAL_GRADE_GUIDE)) {
    txt_refresh_ = util::init_text(nullptr, MARGIN, REFRESH_Y, width_ - 2 * MARGIN, REFRESH_HEIGHT, REFRESH_SIZE,
                                   REFRESH_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                   rt::h_align::center, rt::v_align::center);
    txt_refresh_->set_text(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REFRESH));
    add_child(txt_refresh_);
    top_ = std::make_shared<top>(texture(in_atlas, "info/stat_bg"));
    top_->set_position(MARGIN, TOP_Y);
    add_child(top_);
    const auto row_texture = texture(in_atlas, "info/item_bg");
    // The lambda captures row_texture by reference, so make_rows() must be done with it before the
    // constructor returns.
    make_rows(items_, ROWS_Y, ROW_STEP, [&](std::uint32_t in_league) { return std::make_shared<item>(row_texture, in_league); });
}

bool grade_guide::refresh() { return top_ ? top_->refresh() : true; }

bool grade_guide::clear() {
    txt_refresh_ = util::clear_text(txt_refresh_);
    // The summary releases its own fields first, while the pointer to it is still held.
    if (top_) top_->clear();
    top_ = util::clear_sprite(top_);
    clear_rows(items_);
    clear_frame();
    return true;
}

}  // namespace ui::popups::survival_ready::grade_guide
