/*
 * Lays out one world map on top of map_abstract and adds two layers of its own, one for the story
 * picture and one for the watch. Both layers are made in init_layer, moved in refresh_obj_pos and
 * given up in clear, so a further layer has to appear in all three. The story picture is made at
 * its first showing and then kept until clear. One fade at a time runs on it, held in
 * zerizov_fade_ and played by the main juggler.
 */
#include "stages/world/worldmap/map/world4.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "stages/world/worldmap/map/gate/tombstone.h"
#include "stages/world/worldmap/map/world_clips.h"
#include "stages/world/worldmap/scene/scene_enum.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::world::worldmap::map {

namespace {
constexpr const char* BOOK_FILE = "skeleton_anim/worldmap/world4/world4_book";
constexpr double LOCK_WIDTH = 104;
constexpr double LOCK_HEIGHT = 129;
constexpr double ZERIZOV_IN_SEC = 1.5;
constexpr double ZERIZOV_OUT_SEC = 1;
}  // namespace

world4::world4(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 4, {"1", "2", "3", "4", "5"}) {}

void world4::init_layer() {
    map_abstract::init_layer();
    // The story picture's layer goes in scene layer 8, above the gate at 4 and the decorations at
    // 5; the watch's goes in layer 1, beneath them.
    img_layer_ = init_layer_internal(scene::scene_enum::SCENE_CHASER);
    watch_layer_ = init_layer_internal(scene::scene_enum::SCENE_STAGE_BTN);
}

// The lock button above the tombstone is this map's own.
void world4::init_gate() {
    set_gate(std::make_shared<gate::tombstone>(world_index()), 300, logic::enums::HEIGHT - 240);
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "etc/lock");
    // The gate is already set by now, so a missing lock picture costs the button alone: btn_lock_
    // stays null and lock_button() answers null.
    if (!texture) return;
    auto button = ui::util::gpu::util::init_btn_using_texture(
        std::static_pointer_cast<rt::container>(gate_layer()->self<rt::container>()), texture, nullptr,
        [this](rt::event&) { press_lock(); }, 350, logic::enums::HEIGHT - 3130, true);
    if (!button) return;
    button->set_width(LOCK_WIDTH);
    button->set_height(LOCK_HEIGHT);
    btn_lock_ = button;
}

void world4::press_lock() {
    ui::tween::tween_button_manager::getInstance().add(btn_lock_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // btn_list::build moves last_level on with each staged button, so this asks about the end of
    // the levels numbered so far, not about this world's own last stage.
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    // A popup kind the game does not register answers nothing.
    if (records.is_clear_stage(records.last_level(), 0))
        logic::game::game_manager::getInstance().show_popup(POPUP_CHAPTER_END);
}

void world4::init_deco() {
    const double h = logic::enums::HEIGHT;
    // Each pair is x and a distance up from HEIGHT, so {40, 1020} lands at y = HEIGHT - 1020. The
    // first pair names its type because the bare braces after it cannot be deduced alone.
    for (const auto& [x, d] : {std::pair{40.0, 1020.0}, {220.0, 1130.0}, {440.0, 930.0}, {650.0, 1160.0}, {100.0, 1550.0},
                               {650.0, 1650.0}, {140.0, 1820.0}, {530.0, 1770.0}, {180.0, 2380.0}, {410.0, 2200.0},
                               {500.0, 2320.0}})
        make_deco(BOOK_FILE, "world4_book", x, h - d);
    make_deco("skeleton_anim/worldmap/world4/skull_msg", "skull_msg", 220, h - 1360);
    make_deco("skeleton_anim/worldmap/world4/ben_msg", "ben_msg", 330, h - 1850, false);
    watch_ = make_img(watch_layer_.get(), "worldmap/watch", 380, h - 2350);
}

void world4::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

bool world4::refresh_obj_pos() {
    map_abstract::refresh_obj_pos();
    move_layer(img_layer_);
    move_layer(watch_layer_);
    return true;
}

bool world4::show_obj() {
    map_abstract::show_obj();
    // The record is read at each showing, so a world cleared while its map is up loses the watch
    // at the next show_obj, not at once.
    if (watch_) watch_->set_visible(!logic::world::info::world_info_manager::getInstance().is_clear_world(4));
    return true;
}

bool world4::hide_obj(bool in_hide_btn) {
    map_abstract::hide_obj(in_hide_btn);
    if (watch_) watch_->set_visible(false);
    return true;
}

void world4::stop_zerizov() {
    // The juggler runs the fade, so it is taken off there before the pointer is dropped; two live
    // fades would write the same alpha against each other.
    if (zerizov_fade_) rt::juggler::main().remove(zerizov_fade_.get());
    zerizov_fade_.reset();
}

bool world4::show_zerizov(double in_x, double in_y) {
    // Later calls reuse the picture and only move it and fade it again. A missing picture answers
    // true as well, so the result does not tell whether he is on screen.
    if (!img_zerizov_) {
        img_zerizov_ = make_img(img_layer_.get(), "worldmap/zerizov", 0, 0, 2);
        if (!img_zerizov_) return true;
        // (x, y) is where he stands: the middle of his picture.
        const rt::rect own = img_zerizov_->local_bounds();
        // The pivot is in the picture's own units: bounds of 200 by 300 give (100, 150).
        img_zerizov_->set_pivot_x(own.width / 2);
        img_zerizov_->set_pivot_y(own.height / 2);
    }
    img_zerizov_->set_position(in_x, in_y);
    img_zerizov_->set_visible(true);
    // Each showing starts from alpha 0, even when he is already in view, and reaches 1 after 1.5
    // seconds.
    img_zerizov_->set_alpha(0);
    stop_zerizov();
    zerizov_fade_ = std::make_shared<rt::tween>(img_zerizov_, ZERIZOV_IN_SEC);
    zerizov_fade_->animate(rt::props::alpha(img_zerizov_), 1);
    rt::juggler::main().add(zerizov_fade_);
    return true;
}

bool world4::hide_zerizov() {
    // False until he has been made, and again after clear. Otherwise he fades from his present
    // alpha to 0 and stays in the layer, still flagged visible, for the next showing.
    if (!img_zerizov_) return false;
    stop_zerizov();
    zerizov_fade_ = std::make_shared<rt::tween>(img_zerizov_, ZERIZOV_OUT_SEC);
    zerizov_fade_->animate(rt::props::alpha(img_zerizov_), 0);
    rt::juggler::main().add(zerizov_fade_);
    return true;
}

bool world4::clear() {
    // The fade ends before the picture it drives is let go.
    stop_zerizov();
    map_abstract::clear();
    img_zerizov_.reset();
    watch_.reset();
    btn_lock_.reset();
    clear_layer(img_layer_);
    clear_layer(watch_layer_);
    return true;
}

}  // namespace stages::world::worldmap::map
