#include "ui/popups/chapter_book/condition/item/star_lack.h"

#include <set>

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition::item {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double WIDTH = 300;
constexpr std::uint32_t BUTTON_TEXT_COLOR = 0xFFFFFF;
}  // namespace

star_lack::star_lack() = default;

star_lack::~star_lack() = default;

void star_lack::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_chapter_ = util::init_text(self<rt::container>(), 0, 0, 150, 40, 26, COLOR, fonts.title_font_gpu(),
                                   rt::h_align::left, rt::v_align::center);
    txt_lack_ = util::init_text(self<rt::container>(), 0, 38, 150, 40, 26, COLOR, fonts.title_font_gpu(),
                                rt::h_align::left, rt::v_align::center);
    if (txt_lack_) txt_lack_->set_text(text_of(lang_enum::TXT_LACK_STAR));
    if (auto texture = in_atlas ? in_atlas->get_texture("btn_get_star") : nullptr) {
        btn_get_star_ = util::init_text_btn(
            self<rt::container>(), texture, [this](rt::event&) { press(); }, text_of(lang_enum::TXT_TAKE_STAR),
            WIDTH - texture->width(), 4, 0, 0, texture->width(), texture->height(), 26, BUTTON_TEXT_COLOR);
        if (btn_get_star_) btn_get_star_->set_v_align(rt::v_align::center);
    }
}

bool star_lack::set_info(std::int32_t in_world_level) {
    if (txt_chapter_)
        txt_chapter_->set_text("*" + logic::lang::lang_format::fill(text_of(lang_enum::TXT_CHAPTER2),
                                                                    {std::to_string(in_world_level)}));
    world_index_ = -1;
    stage_index_ = -1;
    if (0 >= in_world_level) return true;
    world_index_ = logic::world::info::world_info_manager::getInstance().get_index(static_cast<std::uint32_t>(in_world_level));
    const auto* world = 0 <= world_index_
                            ? logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_index_))
                            : nullptr;
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    std::set<const logic::world::connection_data*> visited;
    for (auto* node = world ? world->root_stage() : nullptr; node && visited.insert(node).second; node = node->first_next()) {
        if (0 <= node->index() && records.get_star(static_cast<std::uint32_t>(node->index())) < 3) {
            stage_index_ = node->index();
            break;
        }
    }
    return true;
}

void star_lack::press() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    if (!logic::game::game_manager::getInstance().show_start_info_popup(world_index_, stage_index_, false)) {
        logic::Session::getInstance().show_error_popup();
        return;
    }
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_CHAPTER_BOOK);
}

bool star_lack::clear() {
    txt_chapter_ = util::clear_text(txt_chapter_);
    txt_lack_ = util::clear_text(txt_lack_);
    btn_get_star_ = util::clear_text_btn(btn_get_star_);
    return true;
}

}  // namespace ui::popups::chapter_book::condition::item
