/*
 * Drives the pause button and the answers of the pause popup. A click passes can_pause and then
 * reaches set_pause, which freezes the run, hides the board and hands the popup two callbacks that
 * lead to resume or exit. The owner pointer is the shared state: after clear it is null, and
 * pausing and resuming then do nothing.
 */
#include "stages/game/game_ui/hud/btm/hud_btm.h"

#include <memory>

#include "common_lib/image/image_manager.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "runtime/events/payload.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::game::game_ui::hud::btm {

namespace {
using common_lib::image::image_manager;
}

hud_btm::hud_btm(stages::game::istage_field& in_owner) : owner_(&in_owner) {
    if (auto cube = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME,
                                                                        "hud/btm/cube")) {
        btn_pause_ = std::make_shared<ui::util::gpu::button>(cube);
        // The origin is at the bottom, so y is negative to go up. A button 100 wide and high would
        // sit at x 652, y -116.
        btn_pause_->set_position(SCREEN_WIDTH - MARGIN - btn_pause_->width(), -MARGIN - btn_pause_->height());
        btn_pause_->set_click_callback([this](rt::event&) { on_click_pause(); });
        add_child(btn_pause_);
    }
    // The bar starts hidden and waits for show or set_visible.
    rt::container::set_visible(false);
}

hud_btm::~hud_btm() = default;

// A lesson keeps the run in its own hands, and from the end of play on an
// exit would book a failure over the run's real outcome.
bool hud_btm::can_pause() const {
    return can_pause_run() && !tutorial::logic::tutorial_manager::getInstance().is_playing();
}

// A cleared bar has no owner and answers false before the brain is asked.
bool hud_btm::can_pause_run() const { return owner_ && !owner_->brain().is_run_over_mode(); }

void hud_btm::on_click_pause() {
    if (!can_pause()) return;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    set_pause();
}

// Checks only the owner, not the mode, and returns true even when the popup fails to open and the
// run resumes at once.
bool hud_btm::set_pause() {
    if (!owner_) return false;
    owner_->set_is_pause(true);
    // The callbacks hold the bar weakly: they neither keep it alive nor touch it once it is gone,
    // in which case an answer does nothing.
    std::weak_ptr<hud_btm> weak = self<hud_btm>();
    rt::payload arg;
    arg.set("callback1", rt::payload_callable([weak](const rt::payload&) {
                if (auto me = weak.lock()) me->resume();
                return rt::payload{};
            }));
    arg.set("callback2", rt::payload_callable([weak](const rt::payload&) {
                if (auto me = weak.lock()) me->exit();
                return rt::payload{};
            }));
    // Hidden before the popup is asked to open, so the resume on failure undoes both the pause and
    // the hiding.
    if (auto* board = owner_->tile_list()) board->hide();
    // A popup that cannot open would leave the run frozen with no way out.
    if (!ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_PAUSE, arg)) resume();
    return true;
}

// Reverses set_pause: the run is released first, then the board shows again if there is one.
void hud_btm::resume() {
    if (!owner_) return;
    owner_->set_is_pause(false);
    if (auto* board = owner_->tile_list()) board->show();
}

// The pause popup has ended the lesson before it calls this.
void hud_btm::exit() {
    // Leaving counts as a failed run, booked before the BACK event is sent. The pause flag is left
    // set here.
    logic::stage_data::info::fail_info_manager::getInstance().add_fail_count();
    logic::game::game_bus::dispatch_event(logic::EventIDManager::BACK);
}

bool hud_btm::clear() {
    btn_pause_ = ui::util::gpu::util::clear_btn(btn_pause_);
    remove_children(true);
    // Turns a later resume into a no-op, for instance from a popup still open while the bar is
    // alive.
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::hud::btm
