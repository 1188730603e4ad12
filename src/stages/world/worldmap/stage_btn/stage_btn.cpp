/*
 * Runs one stage's button on the world map: a plate, a star figure and a level text as its own
 * children, plus a friend list and a reward that live in separate layers of the map. build() makes
 * the children and the friend list; refresh() then reads the stage's records and settles look,
 * reward and right of entry. Taps on the plate and on the star figure meet in click_btn(). The
 * parts in other layers do not follow the button, so hide() handles the reward itself and clear()
 * takes down both.
 */
#include "stages/world/worldmap/stage_btn/stage_btn.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info_list.h"
#include "stages/world/worldmap/stage_btn/reward/reward_layer.h"
#include "stages/world/worldmap/stage_btn/star.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world::worldmap::stage_btn {

namespace {
constexpr const char* TEXTURE_OPEN = "worldmap/stage_btn/bg";
constexpr const char* TEXTURE_LOCKED = "worldmap/stage_btn/lock_bg";
constexpr double LEVEL_FONT_SIZE = 34;
// Above the star figure the level reads smaller, on the figure's own tag.
constexpr double LEVEL_STAR_FONT_SIZE = 28;
constexpr double TEXT_STAR_WIDTH = 70;
constexpr double TEXT_STAR_HEIGHT = 32;
constexpr std::uint32_t LEVEL_COLOR = 0xFFFFFF;
// The level text's box; the plate centres it.
constexpr double TEXT_WIDTH = stage_btn::LEVEL_BOX_WIDTH;
constexpr double TEXT_HEIGHT = stage_btn::LEVEL_BOX_HEIGHT;
constexpr unsigned BTN_CONFIRM = 2;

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
    // img_bg_ marks the whole build as done, so the other methods can call this first each time.
    if (img_bg_) return;
    map::map_abstract* map = owner_ ? owner_->owner() : nullptr;
    if (friend_pos_ && map && map->friend_layer()) {
        friend_info_list_ = std::make_shared<friend_info::friend_info_list>(this);
        friend_info_list_->set_position(friend_pos_->x, friend_pos_->y);
        map->friend_layer()->add_child(friend_info_list_);
    }
    img_bg_ = std::make_shared<rt::image>(outgame(TEXTURE_OPEN));
    img_bg_->set_width(SIZE);
    img_bg_->set_height(SIZE);
    add_child(img_bg_);
    txt_level_ = ui::util::gpu::util::init_text(self<rt::container>(), TEXT_PLATE_X, TEXT_PLATE_Y, TEXT_WIDTH,
                                                TEXT_HEIGHT, LEVEL_FONT_SIZE, LEVEL_COLOR,
                                                common_lib::font::font_finder::getInstance().number_font_gpu(),
                                                rt::h_align::center, rt::v_align::center);
    txt_level_->set_bold(true);
    txt_level_->set_touchable(false);
    if (owner_) txt_level_->set_sheet(owner_->level_sheet());
    // star_ belongs to the button, so a strong pointer in its callback would keep both alive for
    // ever.
    std::weak_ptr<stage_btn> me = self<stage_btn>();
    star_ = std::make_shared<star>([me] {
        if (auto button = me.lock()) button->click_btn();
    });
    star_->set_visible(false);
    // The figure stands over the plate; the level reads above both.
    add_child_at(star_, 1);
    // Only a button whose same_depth_index_ is 0 shows the number: level 12 reads "12" there and
    // stays blank at index 1.
    txt_level_->set_text(0 == same_depth_index_ ? std::to_string(level_) : "");
}

// Empty when the stage has no row, which is not the same as 0 stars: callers then leave the look
// as it is. The sign is tested before the cast, because -1 would turn into 4294967295.
std::optional<std::uint32_t> stage_btn::recorded_stars() const {
    if (0 > stage_index_ ||
        !logic::stage_data::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(stage_index_)))
        return std::nullopt;
    return logic::stage_data::info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(stage_index_));
}

// Makes the level's picture ahead of refresh(). The look is set first since box and font size
// shape that picture; star_count_ and the reward stay untouched.
void stage_btn::prepare() {
    build();
    if (!txt_level_) return;
    if (const std::optional<std::uint32_t> stars = recorded_stars()) set_level_look(0 < *stars);
    txt_level_->make_picture_now();
}

bool stage_btn::refresh() {
    build();
    // Entry is settled here and read later by click_btn(), so a change in what the player may
    // enter takes effect at the next refresh().
    is_enable_enter_ = owner_ && 0 <= stage_index_ && owner_->check_enable_enter(static_cast<std::uint32_t>(stage_index_));
    if (const std::optional<std::uint32_t> stars = recorded_stars()) {
        star_count_ = *stars;
        refresh_btn_type();
    }
    refresh_reward();
    set_visible(true);
    // A world's twenty levels drawn in the frame it scrolls into view would
    // make that frame three times as long as the others: the picture of the
    // level is made with the button, while the map loads or refreshes.
    txt_level_->make_picture_now();
    return true;
}

void stage_btn::refresh_reward() {
    if (logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(level_, 0)) {
        clear_reward();
        return;
    }
    if (!reward_) {
        // The reward is made at the first refresh that finds both a row and a reward layer; if
        // either is absent, a later refresh tries again.
        const logic::reward::reward_data* row = logic::reward::local_data::getInstance().get_data(level_);
        map::map_abstract* map = owner_ ? owner_->owner() : nullptr;
        if (!row || !map || !map->reward_layer()) return;
        reward_ = std::make_shared<reward::reward_layer>(row);
        // The reward is no child of the button, so its position is copied once and would not
        // follow a later move.
        reward_->set_position(x(), y());
        map->reward_layer()->add_child_at(reward_, 0);
    }
    reward_->show();
}

void stage_btn::clear_reward() {
    if (!reward_) return;
    reward_->clear();
    reward_->remove_from_parent();
    reward_.reset();
}

bool stage_btn::refresh_btn_type() {
    if (!txt_level_) return false;
    // Zero stars show the locked texture even when entry is allowed; is_enable_enter_ plays no
    // part in the look.
    if (0 == star_count_) {
        img_bg_->set_texture(outgame(TEXTURE_LOCKED));
        img_bg_->set_visible(true);
        star_->hide();
    } else {
        img_bg_->set_texture(outgame(TEXTURE_OPEN));
        // Hiding the plate also hands the touches over: on_touch() ignores a hidden plate, and the
        // star figure calls click_btn() through its own callback.
        img_bg_->set_visible(false);
        star_->set_info(star_count_);
    }
    set_level_look(0 < star_count_);
    txt_level_->set_visible(true);
    return true;
}

// Moves the text between the plate's box at size 34 and a 70 x 32 box at size 28 on the star
// figure. Callers make sure that txt_level_ exists.
void stage_btn::set_level_look(bool in_on_star) {
    txt_level_->set_position(in_on_star ? TEXT_STAR_X : TEXT_PLATE_X, in_on_star ? TEXT_STAR_Y : TEXT_PLATE_Y);
    txt_level_->set_box_width(in_on_star ? TEXT_STAR_WIDTH : TEXT_WIDTH);
    txt_level_->set_box_height(in_on_star ? TEXT_STAR_HEIGHT : TEXT_HEIGHT);
    txt_level_->set_font_size(in_on_star ? LEVEL_STAR_FONT_SIZE : LEVEL_FONT_SIZE);
}

bool stage_btn::hide() {
    hide_star();
    if (reward_) reward_->hide();
    set_visible(false);
    return true;
}

bool stage_btn::hide_star() {
    if (!star_) return false;
    star_->hide();
    return true;
}

bool stage_btn::play_star_fall_ani() { return star_ && star_->play_fall_ani(); }

bool stage_btn::fold_friend_info() { return friend_info_list_ && friend_info_list_->fold(false); }

bool stage_btn::reset_friend_info() { return friend_info_list_ && friend_info_list_->reset(); }

bool stage_btn::add_friend_info(const logic::friend_::friend_data* in_data) {
    build();
    if (!in_data || !friend_info_list_) return false;
    friend_info_list_->add(*in_data);
    return true;
}

// The plate answers its own press; the star figure has its own.
void stage_btn::on_touch(rt::event& in_event) {
    if (!img_bg_ || !img_bg_->visible()) return;
    const rt::touch* ended = rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::ended);
    // Only a release on the plate counts; a cancelled touch also ends, but is no tap.
    if (!ended || ended->cancelled) return;
    ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
    click_btn();
}

bool stage_btn::click_btn() {
    worldmap* map = owner_ && owner_->owner() ? owner_->owner()->owner() : nullptr;
    // While the map still scrolls, the tap is refused before anything folds or opens.
    if (map && map->is_moving_scroll()) return false;
    if (owner_) owner_->fold_friend_info();
    if (!is_enable_enter_) {
        // The way on is the stage the player is to play next.
        std::weak_ptr<worldmap> weak_map = map ? map->self<worldmap>() : nullptr;
        // The popup can outlast the map, hence the weak pointer; with no map at all, confirming
        // does nothing.
        auto on_confirm = [weak_map] {
            if (auto alive = weak_map.lock()) alive->show_challenge_stage_info_popup();
        };
        ui::popup::gpu::popup_manager::getInstance().show_common_popup(
            logic::lang::text_of(logic::lang::lang_enum::TXT_NOT_ENABLED_ENTER_STAGE),
            {std::make_shared<ui::popups::common::common_popup_btn_data>(BTN_CONFIRM, on_confirm)});
        return false;
    }
    if (map) map->set_current_stage_btn(self<stage_btn>());
    const auto* row = 0 <= stage_index_ ? logic::stage_data::local_data::getInstance().get_data_using_index(
                                              static_cast<std::uint32_t>(stage_index_))
                                        : nullptr;
    // A bonus-gold stage is entered without start information.
    if (row && CLEAR_TYPE_BONUS_GOLD != row->type())
        logic::game::game_manager::getInstance().show_start_info_popup(world_index(), stage_index_, false);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    return true;
}

std::int32_t stage_btn::world_index() const { return owner_ ? owner_->world_index() : -1; }

// In the levels pass only txt_level_ is drawn, in another pass everything but it, so the list can
// draw the texts of its buttons apart from their pictures.
void stage_btn::render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) {
    const btn_list::pass drawing = owner_ && parent() == owner_ ? owner_->drawing() : btn_list::pass::none;
    const bool levels = btn_list::pass::levels == drawing;
    // Outside the list's passes, or under a filter or a clip, a button is drawn whole.
    if (btn_list::pass::none == drawing || filter() || clip_rect()) {
        // A button drawn whole brings its text along, so the levels pass must skip it or it would
        // be drawn twice.
        if (!levels) container::render(in_painter, in_to_px, in_alpha);
        return;
    }
    for (int i = 0; i < num_children(); ++i) {
        const auto& piece = child_at(i);
        // For the text in the levels pass the first test reads true != true, so it goes on to be
        // drawn; the star gives false != true and is skipped.
        if ((piece == txt_level_) != levels || !piece->visible() || piece->alpha() <= 0) continue;
        piece->render(in_painter, piece->transformation_in(in_to_px), in_alpha * static_cast<float>(piece->alpha()));
    }
}

std::string stage_btn::stage_name() const { return txt_level_ ? txt_level_->text() : ""; }

// Adds the offset of the direct parent only: a button at (120, 300) in a list at (0, -1000) gives
// (120, -700).
logic::util::position stage_btn::world_pos() const {
    const rt::display_object* list = parent();
    return {x() + (list ? list->x() : 0), y() + (list ? list->y() : 0)};
}

bool stage_btn::clear() {
    touch_.reset();
    if (star_) star_->clear();
    clear_reward();
    // The list hangs in the map's friend layer, out of reach of remove_children() below.
    if (friend_info_list_) {
        friend_info_list_->clear();
        friend_info_list_->remove_from_parent();
        friend_info_list_.reset();
    }
    remove_children(true);
    img_bg_.reset();
    txt_level_.reset();
    star_.reset();
    level_ = 0;
    same_depth_index_ = 0;
    // -1 makes recorded_stars() come back empty and keeps a later refresh() from allowing entry.
    stage_index_ = -1;
    is_enable_enter_ = false;
    star_count_ = 0;
    friend_pos_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
