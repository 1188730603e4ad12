#include "ui/popups/survival_ready/grade_guide/grade_guide.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/popups/survival_ready/panel_frame.h"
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
constexpr double TOP_Y = 88;
constexpr double ROWS_Y = 144;
}  // namespace

grade_guide::grade_guide(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas) : owner_(in_owner) {
    panel_frame frame(*this, in_atlas, text_of(lang_enum::TXT_SURVIVAL_GRADE_GUIDE), [this] { on_confirm(); });
    img_bg_ = frame.bg;
    txt_title_ = frame.title;
    btn_confirm_ = frame.confirm;
    txt_refresh_ = util::init_text(nullptr, panel_frame::MARGIN, REFRESH_Y, frame.width - 2 * panel_frame::MARGIN,
                                   REFRESH_HEIGHT, REFRESH_SIZE, REFRESH_COLOR,
                                   common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                   rt::v_align::center);
    txt_refresh_->set_text(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_REFRESH));
    add_child(txt_refresh_);
    top_ = std::make_shared<top>(panel_frame::texture(in_atlas, "info/stat_bg"));
    top_->set_position(panel_frame::MARGIN, TOP_Y);
    add_child(top_);
    const auto row_texture = panel_frame::texture(in_atlas, "info/item_bg");
    for (std::size_t index = 0; index < LEAGUES; ++index) {
        auto row = std::make_shared<item>(row_texture, static_cast<std::uint32_t>(index + 1));
        row->set_position(panel_frame::MARGIN, ROWS_Y + static_cast<double>(index) * ROW_STEP);
        add_child(row);
        items_[index] = std::move(row);
    }
}

bool grade_guide::refresh() { return top_ ? top_->refresh() : true; }

void grade_guide::on_confirm() {
    hide();
    if (owner_) owner_->refresh_step();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool grade_guide::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_title_ = util::clear_text(txt_title_);
    txt_refresh_ = util::clear_text(txt_refresh_);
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

}  // namespace ui::popups::survival_ready::grade_guide
