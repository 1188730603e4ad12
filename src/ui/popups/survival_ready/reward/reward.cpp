/*
 * Puts a header, the league rows and a line of advice on the frame that lobby_panel provides. The
 * constructor does all the filling through the rows' own constructors, and clear() takes the parts
 * down before the frame that holds them.
 */
#include "ui/popups/survival_ready/reward/reward.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::reward {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double TOP_Y = 62;
constexpr double ROWS_Y = 120;
constexpr double ADVICE_Y = 612;
constexpr double ADVICE_WIDTH = 380;
constexpr double ADVICE_HEIGHT = 64;
constexpr double ADVICE_SIZE = 20;
constexpr std::uint32_t ADVICE_COLOR = 0x8A5A36;
}  // namespace

reward::reward(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : lobby_panel(in_owner, in_atlas, text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REWARD)) {
    top_ = std::make_shared<top>(texture(in_atlas, "info/stat_bg"));
    top_->set_position(MARGIN, TOP_Y);
    add_child(top_);
    // Looked up once and shared by the rows.
    const auto row_texture = texture(in_atlas, "info/item_bg2");
    // The maker captures row_texture by reference, so it may run only while this constructor is
    // running.
    make_rows(items_, ROWS_Y, ROW_STEP, [&](std::uint32_t in_league) { return std::make_shared<item>(row_texture, in_league); });
    txt_advice_ = util::init_text(nullptr, MARGIN, ADVICE_Y, ADVICE_WIDTH, ADVICE_HEIGHT, ADVICE_SIZE, ADVICE_COLOR,
                                  common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                  rt::v_align::center);
    txt_advice_->set_text(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REWARD_ADVICE));
    add_child(txt_advice_);
    // The confirm button sits beside the advice.
    if (const auto& button = confirm_button()) button->set_position(width_ - MARGIN - button->width(), ADVICE_Y + 8);
}

// The frame goes last because the header, the rows and the advice are its children. The header
// empties itself first, since it holds text fields of its own.
bool reward::clear() {
    txt_advice_ = util::clear_text(txt_advice_);
    if (top_) top_->clear();
    top_ = util::clear_sprite(top_);
    clear_rows(items_);
    clear_frame();
    return true;
}

}  // namespace ui::popups::survival_ready::reward
