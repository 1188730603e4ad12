#include "stages/world/worldmap/stage_btn/stage_btn.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world::worldmap::stage_btn {

namespace {
constexpr const char* TEXTURE_OPEN = "worldmap/stage_btn/bg";
constexpr const char* TEXTURE_LOCKED = "worldmap/stage_btn/lock_bg";
constexpr const char* TEXTURE_STAR = "worldmap/stage_btn/star1";
constexpr double LEVEL_FONT_SIZE = 34;
constexpr std::uint32_t LEVEL_COLOR = 0xFFFFFF;
constexpr double STAR_SIZE = 26;
constexpr double STAR_Y = stage_btn::SIZE - 16;

std::shared_ptr<rt::texture> outgame(const char* in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}
}  // namespace

stage_btn::stage_btn(btn_list* in_owner, std::uint32_t in_level, std::uint32_t in_depth, std::int32_t in_stage_index,
                     std::optional<logic::util::position> in_friend_pos)
    : level_(in_level),
      same_depth_index_(in_depth),
      stage_index_(in_stage_index),
      owner_(in_owner),
      friend_pos_(in_friend_pos) {
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void stage_btn::build() {
    if (img_bg_) return;
    img_bg_ = std::make_shared<rt::image>(outgame(TEXTURE_LOCKED));
    img_bg_->set_width(SIZE);
    img_bg_->set_height(SIZE);
    add_child(img_bg_);
    txt_level_ = ui::util::gpu::util::init_text(self<rt::container>(), 0, 0, SIZE, SIZE * 0.84, LEVEL_FONT_SIZE, LEVEL_COLOR,
                                                common_lib::font::font_finder::getInstance().number_font_gpu(),
                                                rt::h_align::center, rt::v_align::center);
    txt_level_->set_text(std::to_string(level_));
    txt_level_->set_bold(true);
    txt_level_->set_touchable(false);
    stars_ = std::make_shared<rt::container>();
    stars_->set_touchable(false);
    add_child(stars_);
}

bool stage_btn::refresh() {
    build();
    is_enable_enter_ = owner_ && 0 <= stage_index_ && owner_->check_enable_enter(static_cast<std::uint32_t>(stage_index_));
    star_count_ = 0 <= stage_index_
                      ? logic::stage_data::info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(stage_index_))
                      : 0;
    refresh_btn_type();
    stars_->remove_children(true);
    const double start = (SIZE - STAR_SIZE * star_count_) / 2;
    for (std::uint32_t i = 0; i < star_count_ && i < 3; ++i) {
        auto star = std::make_shared<rt::image>(outgame(TEXTURE_STAR));
        star->set_width(STAR_SIZE);
        star->set_height(STAR_SIZE);
        star->set_position(start + STAR_SIZE * i, STAR_Y - (1 == i ? 6 : 0));
        stars_->add_child(star);
    }
    stars_->set_visible(true);
    set_visible(true);
    return true;
}

bool stage_btn::refresh_btn_type() {
    if (img_bg_) img_bg_->set_texture(outgame(is_enable_enter_ ? TEXTURE_OPEN : TEXTURE_LOCKED));
    return true;
}

bool stage_btn::hide() {
    hide_star();
    set_visible(false);
    return true;
}

void stage_btn::hide_star() {
    if (stars_) stars_->set_visible(false);
}

bool stage_btn::play_star_fall_ani() {
    if (!stars_) return false;
    stars_->set_visible(true);
    ui::tween::tween_button_manager::getInstance().add(stars_);
    return true;
}

void stage_btn::on_touch(rt::event& in_event) {
    if (!rt::get_touch(in_event, this, rt::touch_phase::ended)) return;
    click_btn();
}

bool stage_btn::click_btn() {
    worldmap* map = owner_ && owner_->owner() ? owner_->owner()->owner() : nullptr;
    if (map && map->is_moving_scroll()) return false;
    if (!is_enable_enter_) return false;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
    if (map) map->set_current_stage_btn(self<stage_btn>());
    const std::int32_t world = owner_ ? owner_->world_index() : -1;
    return logic::game::game_manager::getInstance().show_start_info_popup(world, stage_index_, false);
}

logic::util::position stage_btn::world_pos() const {
    const rt::display_object* list = parent();
    return {x() + (list ? list->x() : 0), y() + (list ? list->y() : 0)};
}

bool stage_btn::clear() {
    touch_.reset();
    remove_children(true);
    img_bg_.reset();
    txt_level_.reset();
    stars_.reset();
    stage_index_ = -1;
    owner_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
