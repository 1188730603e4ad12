// The game screen's own small services: its class for the screen manager,
// the getters that reach into the run controller and the scenes, the
// animation rate, the pause, and the figures made only when a chase stage,
// an end state or a tutorial first asks for them.
#include "stages/game/stage_field.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/runaway/zizi.h"
#include "obj/monster/monster_list.h"
#include "obj/pet/pet_list.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"
#include "runtime/particles/particle_system.h"
#include "runtime/text/text_field.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/clear_child.h"
#include "stages/game/scene/effect_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/tile/util/util_tile_list_touch.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::game {

namespace {

constexpr const char* PENNY_FILE = "skeleton_anim/worldmap/world6/penny";
constexpr const char* PENNY_ARMATURE = "penny";
constexpr const char* JACK_FILE = "skeleton_anim/worldmap/world5/jack";
constexpr const char* JACK_ARMATURE = "jack";
constexpr const char* ZERIZOV_TEXTURE = "worldmap/zerizov";
constexpr double ZERIZOV_X = 350;
constexpr double ZERIZOV_Y = 300;
constexpr double ZERIZOV_SCALE = 2;
constexpr double ZERIZOV_FADE_IN_SEC = 1.5;
constexpr double ZERIZOV_FADE_OUT_SEC = 1;

// Runs a linear alpha tween from the image's present alpha to in_to. A fade-out asked for 0.75 s
// into the 1.5 s fade-in starts at alpha 0.5 and takes its full second from there to 0, without a
// jump.
void fade_alpha(const std::shared_ptr<rt::image>& in_image, double in_to, double in_seconds) {
    rt::juggler& juggler = rt::juggler::main();
    // Older tweens of this image go first, or a fade-in and a fade-out would both write its alpha.
    // The order matters: removing after the new tween is made would take that one away too.
    juggler.remove_tweens(in_image.get());
    auto tween = juggler.tween(in_image.get(), in_image, in_seconds, rt::transition::linear);
    tween->animate(rt::props::alpha(in_image), in_to);
}

}  // namespace

// Registers a factory, not a finished screen: the stage_field is made when the screen manager
// calls the lambda. This has to run before the manager is asked for ID_FIELD.
void stage_field::install() {
    common_lib::stage::stage_manager::getInstance()->add_screen(common_lib::stage::stage_enum::ID_FIELD,
                                                                 [] { return std::make_shared<stage_field>(); });
}

// The screen starts hidden and empty. Its contents come with the build, so most getters below
// return null at first.
stage_field::stage_field() { set_visible(false); }

// Left only at the end of the process: the screen manager clears every
// screen through hide() before that.
stage_field::~stage_field() {
    // The build's timers must not fire into a screen that no longer exists.
    build_timer_.cancel();
    loading_tuto_timer_.cancel();
}

// --- Getters -----------------------------------------------------------

stages::game::game_data& stage_field::game_data() { return *brain_->game_data(); }

// Null while there is no run controller, unlike brain() and game_data(), which return references
// and need the controller to exist.
stages::game::brain::play_state_machine* stage_field::state_machine() const {
    return brain_ ? brain_->state_machine() : nullptr;
}

// This getter and the ones after it look the object up through its scene on every call and give
// null without that scene. Callers have to test the result and should not keep it past the visit.
bg::bg_list* stage_field::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

bg::bg_fever* stage_field::bg_fever() const { return bg_scene_ ? bg_scene_->bg_fever() : nullptr; }

game_end::obj::finish_line* stage_field::finish_line() const {
    return bg_scene_ ? bg_scene_->finish_line() : nullptr;
}

effect::coin_effect* stage_field::coin_effect() const { return effect_scene_ ? effect_scene_->coin_effect() : nullptr; }
effect::score_effect* stage_field::score_effect() { return effect_scene_ ? effect_scene_->score_effect() : nullptr; }
effect::tile_effect* stage_field::tile_effect() { return effect_scene_ ? effect_scene_->tile_effect() : nullptr; }
effect::attack_effect* stage_field::attack_effect() {
    return effect_scene_ ? effect_scene_->attack_effect() : nullptr;
}
effect::gain_item_effect* stage_field::gain_item_effect() {
    return effect_scene_ ? effect_scene_->gain_item_effect() : nullptr;
}
effect::pop_effect* stage_field::pop_effect() { return effect_scene_ ? effect_scene_->pop_effect() : nullptr; }
effect::pet_effect* stage_field::pet_effect() { return effect_scene_ ? effect_scene_->pet_effect() : nullptr; }
effect::dust* stage_field::dust() { return effect_scene_ ? effect_scene_->dust() : nullptr; }

// The HUD getters give null in two cases: there is no HUD layer, or the layer has not yet been put
// on the stage and so has built no widgets.
game_ui::word::clear_ui* stage_field::clear_ui() const { return ui_scene_ ? ui_scene_->clear_ui() : nullptr; }
game_ui::word::max_combo* stage_field::max_combo() const { return ui_scene_ ? ui_scene_->max_combo() : nullptr; }
fever::fever_gauge* stage_field::fever_gauge() const { return ui_scene_ ? ui_scene_->fever_gauge() : nullptr; }
game_ui::combo::combo* stage_field::combo() const { return ui_scene_ ? ui_scene_->combo() : nullptr; }
game_ui::word::distance* stage_field::distance() const { return ui_scene_ ? ui_scene_->distance() : nullptr; }
game_ui::word::start* stage_field::start() const { return ui_scene_ ? ui_scene_->start() : nullptr; }
game_ui::word::mission_clear* stage_field::mission_clear() const {
    return ui_scene_ ? ui_scene_->mission_clear() : nullptr;
}
game_ui::start_mission::mission* stage_field::mission() const { return ui_scene_ ? ui_scene_->mission() : nullptr; }
fever::fever_text* stage_field::fever_text() const { return ui_scene_ ? ui_scene_->fever_text() : nullptr; }
game_ui::count_down::timestop_count* stage_field::time_stop() const {
    return ui_scene_ ? ui_scene_->time_stop() : nullptr;
}
game_ui::danger::danger_list* stage_field::danger() { return ui_scene_ ? ui_scene_->danger() : nullptr; }
game_ui::hud::top::hud_top* stage_field::hud_top() const { return ui_scene_ ? ui_scene_->hud_top() : nullptr; }
game_ui::hud::survival::hud_survival* stage_field::hud_survival() const {
    return ui_scene_ ? ui_scene_->hud_survival() : nullptr;
}
// Goes through two owners, the HUD layer and then its top bar; if either is missing the result is
// null.
game_ui::hud::top::remain_get_item::remain_group* stage_field::remain_get_item_group() {
    return ui_scene_ ? ui_scene_->remain_get_item_group() : nullptr;
}
game_ui::remain_ui* stage_field::remain_ui() const { return ui_scene_ ? ui_scene_->remain_ui() : nullptr; }
game_ui::count_down::help_count* stage_field::help() const { return ui_scene_ ? ui_scene_->help() : nullptr; }
game_ui::word::fail* stage_field::fail() const { return ui_scene_ ? ui_scene_->fail() : nullptr; }
game_ui::item::item_group* stage_field::item_group() const { return ui_scene_ ? ui_scene_->item_group() : nullptr; }
game_ui::hud::top::score_ui* stage_field::score_ui() { return ui_scene_ ? ui_scene_->score() : nullptr; }

// --- Animation rate and pause -----------------------------------------

bool stage_field::set_fps(double in_fps) {
    // Each part is optional, so this can be called at any time of the build. The rate is not
    // stored: a figure made afterwards does not receive it. FPS_FREEZE is 0.001 and not 0, which
    // makes one frame last 1 / 0.001 = 1000 seconds, a standstill in practice.
    if (hero_) hero_->set_fps(in_fps);
    if (pet_list_) pet_list_->set_fps(in_fps);
    if (tile_list_) tile_list_->set_fps(in_fps);
    if (friend_list_) friend_list_->set_fps(in_fps);
    return true;
}

// The item guide holds the run still until the player uses the booster or
// closes its help; it ends itself before it resumes the run.
void stage_field::set_is_pause(bool in_pause) {
    // Has to come before game_data(), which dereferences the controller without a test.
    if (!brain_) return;
    // Only a resume is refused, and before anything has changed, so the run data, the gauge and
    // the counter all stay paused. A further pause during the guide still goes through.
    if (!in_pause &&
        tutorial::logic::tutorial_manager::getInstance().is_playing(tutorial::logic::tutorial_enum::TYPE_ITEM_GUIDE))
        return;
    game_data().set_is_pause(in_pause);
    // Done when pausing and when resuming, so that touch state from before the switch is not
    // carried over it.
    if (tile_list_ && tile_list_->util_tile_list_touch()) tile_list_->util_tile_list_touch()->reset();
    // Either widget may be missing while the HUD is not built; the run data is paused or resumed
    // all the same.
    fever::fever_gauge* gauge = fever_gauge();
    game_ui::combo::combo* counter = combo();
    if (in_pause) {
        if (gauge) {
            gauge->stop_decrease();
            gauge->timer_pause();
        }
        if (counter) counter->stop_tween();
        return;
    }
    if (gauge) gauge->timer_resume();
    // The tween stopped by the pause is not continued from here; the counter checks for itself
    // whether its vanishing animation is due.
    if (counter) counter->check_show_invisible_ani();
}

// --- Forwards ----------------------------------------------------------

obj::tile::tile* stage_field::find_collision_tile() {
    // brain() dereferences the controller, so the test comes first. A null result can therefore
    // also mean that there is no controller.
    if (!brain_) return nullptr;
    return brain().find_collision_tile(hero_.get(), tile_list_.get());
}

bool stage_field::clear_survival_ready() {
    using ui::popup::gpu::popup_enums;
    // Works on the popup manager alone and touches no member of the screen, so it does not depend
    // on a built visit.
    ui::popup::gpu::popup_manager& popups = ui::popup::gpu::popup_manager::getInstance();
    for (unsigned kind : {popup_enums::POPUP_SURVIVAL_READY, popup_enums::POPUP_SURVIVAL_LEVEL,
                          popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL, popup_enums::POPUP_SURVIVAL_START_INFO})
        popups.remove_item(kind);
    return true;
}

// --- Figures made on first use ----------------------------------------

obj::character::runaway::zizi* stage_field::init_zizi() {
    // The figure already made is returned before the scene is looked at. The caller gets a plain
    // pointer that it does not own and must not use after clear_zizi().
    if (zizi_) return zizi_.get();
    // Nothing is made or stored without a scene, so a later call can still succeed.
    if (!scene_) return nullptr;
    zizi_ = std::make_shared<obj::character::runaway::zizi>();
    scene_->add_child(scene::scene_enum::SCENE_CHARACTER, zizi_);
    return zizi_.get();
}

namespace {

// Shared by init_penny() and init_jack(). It returns null without a scene, which leaves the
// caller's member empty and lets the next call try again.
std::shared_ptr<ui::gpu::decoration> make_figure(scene::scene* in_scene, const char* in_file, const char* in_armature) {
    if (!in_scene) return nullptr;
    auto figure = std::make_shared<ui::gpu::decoration>(in_file, in_armature, false);
    figure->init();
    figure->set_position(0, 0);
    in_scene->add_child(scene::scene_enum::SCENE_CHARACTER, figure);
    return figure;
}

}  // namespace

ui::gpu::decoration* stage_field::init_penny() {
    // Made only while the member is empty, so repeated calls do not add a second figure to the
    // layer. After clear_penny() the next call makes a new one.
    if (!penny_) penny_ = make_figure(scene_.get(), PENNY_FILE, PENNY_ARMATURE);
    return penny_.get();
}

ui::gpu::decoration* stage_field::init_jack() {
    if (!jack_) jack_ = make_figure(scene_.get(), JACK_FILE, JACK_ARMATURE);
    return jack_.get();
}

// Passes on the result of clear_child(), while the two functions below return true whatever it
// reports.
bool stage_field::clear_zizi() { return scene::clear_child(zizi_); }

bool stage_field::clear_penny() {
    scene::clear_child(penny_);
    return true;
}

bool stage_field::clear_jack() {
    scene::clear_child(jack_);
    return true;
}

// The image is created on the first call and reused by later ones; hiding only fades it out.
bool stage_field::show_zerizov() {
    if (!img_zerizov_) {
        auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, ZERIZOV_TEXTURE);
        img_zerizov_ = std::make_shared<rt::image>(texture);
        img_zerizov_->set_position(ZERIZOV_X, ZERIZOV_Y);
        img_zerizov_->set_scale(ZERIZOV_SCALE);
        // The image lies in the decoration layer, above the board and the figures, so touches have
        // to pass through it.
        img_zerizov_->set_touchable(false);
        if (scene_) scene_->add_child(scene::scene_enum::SCENE_DECORATION, img_zerizov_);
    }
    img_zerizov_->set_visible(true);
    // Set before the tween is made, so each showing starts from nothing, even if the last fade-out
    // had only reached alpha 0.4.
    img_zerizov_->set_alpha(0);
    fade_alpha(img_zerizov_, 1, ZERIZOV_FADE_IN_SEC);
    return true;
}

bool stage_field::hide_zerizov() {
    // False means the image was never made, so there is nothing to fade.
    if (!img_zerizov_) return false;
    img_zerizov_->set_visible(true);
    // At the end of the fade the image is still in its layer and still marked visible, only with
    // alpha 0, ready for the next show_zerizov().
    fade_alpha(img_zerizov_, 0, ZERIZOV_FADE_OUT_SEC);
    return true;
}

}  // namespace stages::game
