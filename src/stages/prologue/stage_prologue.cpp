/*
 * Runs the story screen through a visit: init starts the pages and the atlas loading side by side,
 * on_atlas builds the controls, and check_ready completes the load once both are in. show hooks up
 * the events, and from then on set_buttons matches the controls to the page after each turn.
 * Leaving by start, by a confirmed skip or by a failed load goes through next_stage, which calls
 * clear before it changes the screen. clear raises visit_, the number that load callbacks compare
 * with their own copy to tell whether they still count.
 */
#include "stages/prologue/stage_prologue.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "sound/SoundManager.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::prologue {

namespace {

using logic::enums;
using logic::game::game_enum;
using ui::util::gpu::util;

constexpr const char* TAG = "stage_prologue";

using logic::lang::text_of;

}  // namespace

void stage_prologue::install() {
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->add_screen(stage_enum::ID_PROLOGUE,
                                                                [] { return std::make_shared<stage_prologue>(); });
}

stage_prologue::stage_prologue() = default;

stage_prologue::~stage_prologue() = default;

void stage_prologue::init() {
    util::set_origin_scale3(this);
    if (auto white = common_lib::image::image_manager::getInstance().get_texture(util::BG_WHITE)) {
        backdrop_ = std::make_shared<rt::image>(white);
        backdrop_->set_width(enums::WIDTH);
        // A fifth taller than the layout, so the colour carries on past its lower edge.
        backdrop_->set_height(enums::HEIGHT * 1.2);
        backdrop_->set_color(BACKDROP_COLOR);
        add_child(backdrop_);
    }

    // Answers of an earlier visit find another visit number and are dropped.
    const unsigned visit = visit_;
    // The load callbacks hold only this weak pointer, so a load still under way does not keep the
    // screen alive.
    std::weak_ptr<stage_prologue> me = self<stage_prologue>();
    prologue_ = std::make_shared<prologue>(
        [me, visit] {
            if (auto self = me.lock(); self && visit == self->visit_) self->set_is_loaded_prologue(true);
        },
        [me, visit] {
            if (auto self = me.lock(); self && visit == self->visit_) self->fail_forward("a page");
        });
    // Centres the pages vertically. Pages taller than the layout get a negative offset and
    // overhang equally at both ends: 1200 on 1000 gives -100.
    prologue_->set_position(0, (enums::HEIGHT - prologue::HEIGHT) / 2);
    add_child(prologue_);

    const std::string base = conf::cdnurl() + enums::IMG_BASE_PATH + ATLAS_FOLDER + ATLAS_NAME;
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + ".xml", base + ".png", conf::cdnurl() + enums::IMG_BASE_PATH + "atf/" + ATLAS_NAME + ".atf",
        [me, visit](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto self = me.lock();
            if (!self || visit != self->visit_) {
                // An atlas that comes too late has no screen to take it over, so it is disposed
                // here; a failed load brings null and leaves nothing to free.
                if (in_atlas) in_atlas->dispose();
                return;
            }
            self->on_atlas(in_atlas);
        });
}

void stage_prologue::on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    if (!in_atlas) {
        fail_forward("the atlas");
        return;
    }
    atlas_ = in_atlas;
    build_controls();
    check_ready();
}

void stage_prologue::build_controls() {
    const double width = enums::WIDTH;
    const double height = enums::HEIGHT;
    const std::shared_ptr<rt::container> root = self<rt::container>();

    btn_left_ = util::init_btn(root, atlas_, "arrow_l", "", [this](rt::event&) { press_arrow(false); });
    if (btn_left_) btn_left_->set_position(EDGE_MARGIN, height - EDGE_MARGIN - btn_left_->height());
    btn_right_ = util::init_btn(root, atlas_, "arrow_r", "", [this](rt::event&) { press_arrow(true); });
    if (btn_right_)
        btn_right_->set_position(width - EDGE_MARGIN - btn_right_->width(), height - EDGE_MARGIN - btn_right_->height());

    btn_skip_ = skip::create(atlas_, text_of(logic::lang::lang_enum::TXT_PROLOGUE_SKIP_TITLE));
    if (btn_skip_) {
        btn_skip_->set_position((width - btn_skip_->width()) / 2, height - EDGE_MARGIN - btn_skip_->height());
        add_child(btn_skip_);
        // Both pulsing buttons raise the same event name, so the object listened to decides what a
        // press does: this one asks first, the start button leaves at once.
        control_listeners_.push_back(btn_skip_->add_listener(skip::EVENT_SKIP, [this](rt::event&) { show_confirm(); }));
    }
    btn_start_ = skip::create(atlas_, text_of(logic::lang::lang_enum::TXT_START2));
    if (btn_start_) {
        // Shares the right arrow's corner; set_buttons shows the start button only where it hides
        // that arrow.
        btn_start_->set_position(width - EDGE_MARGIN - btn_start_->width(), height - EDGE_MARGIN - btn_start_->height());
        add_child(btn_start_);
        control_listeners_.push_back(btn_start_->add_listener(skip::EVENT_SKIP, [this](rt::event&) { next_stage(); }));
    }

    popup_ = std::make_shared<skip_popup>(atlas_);
    control_listeners_.push_back(popup_->add_listener(skip_popup::EVENT_SKIP, [this](rt::event&) { next_stage(); }));
    // Added after the other controls so that the question is drawn over them.
    add_child(popup_);
}

void stage_prologue::set_is_loaded_prologue(bool in_loaded) {
    is_loaded_prologue_ = in_loaded;
    check_ready();
}

// Called after each of the two loads, so their order does not matter: the first call finds the
// other half missing and returns, the second completes the load. The test for LOADING keeps a
// further call from completing it again.
void stage_prologue::check_ready() {
    if (!atlas_ || !is_loaded_prologue_ || LOADING != loading_state()) return;
    complete_load();
}

void stage_prologue::show() {
    if (check_loading()) return;
    subscribe();
    set_buttons();
    sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME);
    set_visible(true);
    // Set as soon as the pages appear, not at the last one, so a story skipped halfway counts as
    // shown too.
    logic::game::save_data::getInstance().set_did_show_prologue(true);
}

// The screen's own skip question lies under every popup of the manager.
void stage_prologue::on_back_key() {
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    // The key goes to the skip question only when the manager has no popup open. If the question
    // is not there or does not take the key, the manager answers it.
    if (!popups.top_open_popup() && popup_ && popup_->close_by_back()) return;
    popups.answer_back_key();
}

void stage_prologue::subscribe() {
    // Dropping the old subscriptions first keeps a repeated show from answering each event twice.
    show_listeners_.clear();
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    show_listeners_.push_back(bus.add_listener(game_enum::EVENT_PLAY_BGM, [](rt::event&) {
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME);
    }));
    show_listeners_.push_back(
        bus.add_listener(game_enum::EVENT_TOUCH_BACK_BTN, [this](rt::event&) { on_back_key(); }));
    // On top of the root's own step, so press bounces run twice as fast here.
    if (auto root = logic::game::game_manager::getInstance().gpu_root()) {
        show_listeners_.push_back(root->add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            ui::tween::tween_button_manager::getInstance().update(
                logic::game::game_manager::getInstance().elapsed_time());
        }));
    }
}

// Starts from the state of a middle page, both arrows and skip shown and start hidden, then
// changes what differs at the ends. In a story of three pages, page one loses the left arrow, page
// two changes nothing, and page three swaps the right arrow and skip for start.
void stage_prologue::set_buttons() {
    for (const std::shared_ptr<rt::display_object>& each :
         {std::static_pointer_cast<rt::display_object>(btn_left_), std::static_pointer_cast<rt::display_object>(btn_right_),
          std::static_pointer_cast<rt::display_object>(btn_skip_)}) {
        if (each) each->set_visible(true);
    }
    if (btn_start_) btn_start_->set_visible(false);
    if (!prologue_) return;
    if (prologue_->is_first_page()) {
        if (btn_left_) btn_left_->set_visible(false);
    } else if (prologue_->is_last_page()) {
        if (btn_right_) btn_right_->set_visible(false);
        if (btn_skip_) btn_skip_->set_visible(false);
        if (btn_start_) btn_start_->set_visible(true);
    }
}

void stage_prologue::press_arrow(bool in_next) {
    if (!prologue_) return;
    if (in_next) prologue_->next_page();
    else prologue_->prev_page();
    // Has to follow the page turn, since it reads the page now showing.
    set_buttons();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

void stage_prologue::show_confirm() {
    if (popup_) popup_->show();
}

// Several loads of one visit can fail, yet the screen leaves once: next_stage raises visit_
// through clear, so if the first failure moves it from 4 to 5, a later one still holding 4 is
// ignored.
void stage_prologue::fail_forward(const char* in_what) {
    logic::log::log::getInstance().print_trace(TAG, std::string(in_what) + " could not be loaded; going on to the world map");
    next_stage();
}

void stage_prologue::next_stage() {
    // Comes before the change of screen, so the listeners and pending answers of this visit are
    // already cut off when the world map is asked for.
    clear();
    const std::shared_ptr<common_lib::stage::stage_manager>& screens = common_lib::stage::stage_manager::getInstance();
    screens->hold_loading_circle();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // The world map fades the curtain out once it shows.
    loading::loading_manager::getInstance().show_curtain(false, nullptr, 0, {});
    screens->change_stage(common_lib::stage::stage_enum::ID_WORLD);
    // A story that showed these pages goes on on the map.
    tutorial::logic::tutorial_manager::getInstance().next_step();
}

void stage_prologue::hide() {
    show_listeners_.clear();
    // Hidden during its build, the screen drops it, so a late answer cannot
    // show it over the screen that took its place.
    if (LOADING == loading_state()) clear();
    set_visible(false);
}

// Ends the visit and returns the screen to its unbuilt state. It may run again on a screen already
// cleared: the null checks skip what is gone, and visit_ merely moves on, which does no harm
// because it is only compared for equality.
void stage_prologue::clear() {
    ++visit_;
    reset_load();
    is_loaded_prologue_ = false;
    show_listeners_.clear();
    control_listeners_.clear();
    if (prologue_) prologue_->clear();
    if (popup_) popup_->clear();
    // Leaving is asked for from inside a press of one of these objects, so
    // they are detached now and freed only after this turn.
    std::vector<std::shared_ptr<rt::display_object>> leaving;
    // The casts give the list a single element type, so one loop can serve objects of different
    // classes.
    for (const std::shared_ptr<rt::display_object>& each :
         {std::static_pointer_cast<rt::display_object>(backdrop_), std::static_pointer_cast<rt::display_object>(prologue_),
          std::static_pointer_cast<rt::display_object>(btn_left_), std::static_pointer_cast<rt::display_object>(btn_right_),
          std::static_pointer_cast<rt::display_object>(btn_skip_), std::static_pointer_cast<rt::display_object>(btn_start_),
          std::static_pointer_cast<rt::display_object>(popup_)}) {
        if (!each) continue;
        each->remove_from_parent();
        leaving.push_back(each);
    }
    backdrop_.reset();
    prologue_.reset();
    btn_left_.reset();
    btn_right_.reset();
    btn_skip_.reset();
    btn_start_.reset();
    popup_.reset();
    // Follows the popup's clear and the detaching above, so by now the popup has let go of the
    // atlas and the controls that draw from it are out of the display tree.
    atlas_ = util::clear_atlas(atlas_);
    // The empty task owns the last references taken here; they go when the loop has run it and
    // drops it.
    rt::loop::current().post([leaving = std::move(leaving)] {});
}

}  // namespace stages::prologue
