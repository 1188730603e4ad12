/*
 * Holds the two layouts of the start panel, shows the one that fits the run and fades the whole
 * panel in and out. Callers fill it through set_stage_info or set_survival_info, which also switch
 * the layers, and then call show(); filling alone does not make the panel visible. Show and hide
 * share one fade routine that allows a single running tween on the panel. The base container's
 * visibility tells both whether there is anything to do.
 */
#include "stages/game/game_ui/start_mission/mission.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_ui/start_mission/layer_stage_mode.h"
#include "stages/game/game_ui/start_mission/layer_survival_mode.h"

namespace stages::game::game_ui::start_mission {

namespace {
constexpr double DEFAULT_HEIGHT = 456;
}

mission::mission() {
    set_touchable(false);
    if (auto bg = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "mission/bg")) {
        img_bg_ = std::make_shared<rt::image>(bg);
        add_child(img_bg_);
    }
    const double width = panel_width();
    // Centres the panel on x 384 and y 560. Without a background picture it uses 600 by 456, which
    // puts it at x 84 and y 332.
    set_position((SCREEN_WIDTH - width) / 2, CENTRE_Y - (img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT) / 2);
    rt::container::set_visible(false);
    // Made with the screen, hidden until a run fills it: its labels open
    // their faces while the screen loads, not in the run's opening.
    make_stage_layer()->hide();
}

// The juggler knows this panel by its address, so its tweens must be gone before the object is.
mission::~mission() { rt::juggler::main().remove_tweens(this); }

double mission::panel_width() const { return img_bg_ ? img_bg_->width() : layer_stage_mode::WIDTH; }

// Makes the layer on first use and again after clear() has dropped it; otherwise it returns the
// one it has. The offset centres the 600 wide layer on the background.
const std::shared_ptr<layer_stage_mode>& mission::make_stage_layer() {
    if (!layer_stage_mode_) {
        layer_stage_mode_ = std::make_shared<layer_stage_mode>();
        layer_stage_mode_->set_x((panel_width() - layer_stage_mode::WIDTH) / 2);
        add_child(layer_stage_mode_);
    }
    return layer_stage_mode_;
}

bool mission::set_stage_info(const logic::stage_data::data::stage_data* in_stage,
                             const mission_list::condition_table* in_table, std::int32_t in_move_count,
                             bool in_is_trial, std::uint32_t in_clear_type) {
    if (!in_stage) return false;
    make_stage_layer()->show();
    if (layer_survival_mode_) layer_survival_mode_->hide();
    return layer_stage_mode_->set_info(in_stage, in_table, in_move_count, in_is_trial, in_clear_type);
}

// Unlike the stage layer, this one is made only when the first survival run asks for it. The stage
// layer is hidden so that the two never overlap.
bool mission::set_survival_info(std::uint32_t in_level) {
    if (!layer_survival_mode_) {
        layer_survival_mode_ = std::make_shared<layer_survival_mode>();
        layer_survival_mode_->set_x((panel_width() - layer_stage_mode::WIDTH) / 2);
        add_child(layer_survival_mode_);
    }
    if (layer_stage_mode_) layer_stage_mode_->hide();
    layer_survival_mode_->show();
    return layer_survival_mode_->set_info(in_level);
}

// Starts from in_from whatever the current alpha is, and removes the running tween first so that
// two don't pull on the same alpha. It takes a shared pointer to the panel, so a shared_ptr must
// already own it; the constructor could not call this.
void mission::fade(double in_from, double in_to, double in_seconds, bool in_hide_at_end) {
    auto& juggler = rt::juggler::main();
    juggler.remove_tweens(this);
    set_alpha(in_from);
    auto me = self<mission>();
    fading_ = true;
    auto tween = juggler.tween(this, me, in_seconds, rt::transition::linear);
    tween->animate(rt::props::alpha(me), in_to);
    // The callback holds the panel weakly, so it does not itself keep the panel alive, and it does
    // nothing if the panel is gone.
    std::weak_ptr<mission> weak = me;
    tween->on_complete([weak, in_hide_at_end] {
        auto panel = weak.lock();
        if (!panel) return;
        panel->fading_ = false;
        // Calls the base version on purpose: the panel's own set_visible(false) goes to hide(),
        // which would find it still visible and start the fade over again.
        if (in_hide_at_end) panel->rt::container::set_visible(false);
    });
}

void mission::show() {
    if (visible()) return;
    rt::container::set_visible(true);
    fade(0, 1, SHOW_SECONDS, false);
}

void mission::hide() {
    if (!visible()) return;
    fade(1, 0, HIDE_SECONDS, true);
}

// Removing the tween also drops its end callback, so fading_ has to be reset by hand here.
bool mission::clear() {
    rt::juggler::main().remove_tweens(this);
    fading_ = false;
    if (layer_stage_mode_) layer_stage_mode_->clear();
    if (layer_survival_mode_) layer_survival_mode_->clear();
    remove_children(true);
    layer_stage_mode_.reset();
    layer_survival_mode_.reset();
    img_bg_.reset();
    return true;
}

}  // namespace stages::game::game_ui::start_mission
