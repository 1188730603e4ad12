#include "ui/popups/survival_ready/reward/reward.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/popups/survival_ready/panel_frame.h"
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

reward::reward(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas) : owner_(in_owner) {
    panel_frame frame(*this, in_atlas, text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REWARD), [this] { on_confirm(); });
    img_bg_ = frame.bg;
    txt_title_ = frame.title;
    btn_confirm_ = frame.confirm;
    top_ = std::make_shared<top>(panel_frame::texture(in_atlas, "info/stat_bg"));
    top_->set_position(panel_frame::MARGIN, TOP_Y);
    add_child(top_);
    const auto row_texture = panel_frame::texture(in_atlas, "info/item_bg2");
    for (std::size_t index = 0; index < LEAGUES; ++index) {
        auto row = std::make_shared<item>(row_texture, static_cast<std::uint32_t>(index + 1));
        row->set_position(panel_frame::MARGIN, ROWS_Y + static_cast<double>(index) * ROW_STEP);
        add_child(row);
        items_[index] = std::move(row);
    }
    txt_advice_ = util::init_text(nullptr, panel_frame::MARGIN, ADVICE_Y, ADVICE_WIDTH, ADVICE_HEIGHT, ADVICE_SIZE,
                                  ADVICE_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                  rt::h_align::left, rt::v_align::center);
    txt_advice_->set_text(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REWARD_ADVICE));
    add_child(txt_advice_);
    // The confirm button sits beside the advice.
    if (btn_confirm_) btn_confirm_->set_position(frame.width - panel_frame::MARGIN - btn_confirm_->width(), ADVICE_Y + 8);
}

void reward::on_confirm() {
    hide();
    if (owner_) owner_->refresh_step();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool reward::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_title_ = util::clear_text(txt_title_);
    txt_advice_ = util::clear_text(txt_advice_);
    if (top_) top_->clear();
    top_ = util::clear_sprite(top_);
    for (auto& row : items_) {
        if (row) row->clear();
        row = util::clear_sprite(row);
    }
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    owner_ = nullptr;
    return true;
}

}  // namespace ui::popups::survival_ready::reward
