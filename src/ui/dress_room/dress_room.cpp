/*
 * Runs the dress room popup, from building its parts to following the chosen costume set.
 * init_contents() builds the lock, stat panel, name plate and heroine; show() then subscribes to
 * the events and picks the set, and onShow() opens the set list and hides the stage behind. Each
 * change of set goes through refresh(), which updates all parts from one index and records it in
 * select_full_set_index_. hide() and onHide() undo what show() and onShow() did, while clear()
 * also drops the parts.
 */
#include "ui/dress_room/dress_room.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/dress_room/card/card.h"
#include "ui/popups/dress_bought/dress_bought.h"
#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"
#include "ui/popups/dress_trial/dress_trial.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;

// The stat panel stands right of the heroine's walk, the name plate on the
// floor in front of her, the lock over the room's middle.
constexpr double STAT_X = 318, STAT_Y = 150;
constexpr double PROFILE_X = 24, PROFILE_Y = 470;
constexpr double LOCK_X = 168, LOCK_Y = 250;
// The room's top edge on the screen: high enough that its floor and the
// name plate stay clear of a raised set card and its bubble.
constexpr double ROOM_TOP = 250;
}  // namespace

dress_room::dress_room() : base_room(true, true, 1) { set_removed_when_hidden(); }

dress_room::~dress_room() = default;

// The popup manager is given only an id, as when onShow() opens the set list, so these kinds have
// to be registered before the room is first shown.
void dress_room::install() {
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<dress_room>(popup_enums::POPUP_DRESS_ROOM);
    factory.add_kind<card::card>(popup_enums::POPUP_DRESS_ROOM_CARD);
    factory.add_kind<ui::popups::dress_trial::dress_trial>(popup_enums::POPUP_DRESS_TRIAL);
    factory.add_kind<ui::popups::dress_bought::dress_bought>(popup_enums::POPUP_DRESS_BOUGHT);
    factory.add_kind<ui::popups::dress_challenge_complete::dress_challenge_complete>(
        popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE);
}

void dress_room::init() {
    show_loading_circle();
    make_atlas(PATH);
}

void dress_room::init_contents() {
    init_group();
    init_roof_deco();
    init_chain();
    init_bg();
    init_img();
    init_deco();
    init_light();
    init_btn_close();
    std::weak_ptr<dress_room> me = self<dress_room>();
    btn_lock_ = util::init_btn_using_texture(
        group_, util::common_texture("etc/lock"), nullptr,
        [me](rt::event&) {
            if (auto room = me.lock()) room->onClickLock();
        },
        LOCK_X, LOCK_Y, true);
    // The button may be missing, so each use of btn_lock_ tests it. It starts invisible because
    // ownership is known only once refresh() calls check_locked().
    if (btn_lock_) {
        util::set_big_scale(btn_lock_.get());
        btn_lock_->set_visible(false);
    }
    stat_ = std::make_shared<ui::dress_room::stat>(atlas_, true);
    stat_->set_position(STAT_X, STAT_Y);
    group_->add_child(stat_);
    profile_ = std::make_shared<ui::dress_room::profile>(atlas_);
    profile_->set_position(PROFILE_X, PROFILE_Y);
    group_->add_child(profile_);
    init_character(atlas_ ? atlas_->get_texture("btn_write") : nullptr, nullptr, false);
    complete_init();
}

double dress_room::group_offset_y() const {
    // The screen height is brought into the room's own units: at a scale of 0.5 it counts double.
    // A scale of 0 is taken as 1 to avoid dividing by zero. The last term takes off 2 * 250 = 500.
    return logic::enums::HEIGHT / (0 != scale_y() ? scale_y() : 1) - group_height_ - 2 * ROOM_TOP;
}

bool dress_room::show(const rt::payload& in_obj) {
    // The index is stored before popup::show(), so it is kept even when that call refuses and this
    // one returns false.
    if (in_obj.is_number()) select_full_set_index_ = in_obj.as_int();
    if (!popup::show(in_obj)) return false;
    add_event();
    if (character_) {
        character_->reset();
        character_->init_character();
    }
    show_deco_ui();
    // The panel stays hidden while refresh() fills it below; onShow() brings it in with
    // pop_in_stat().
    if (stat_) stat_->set_visible(false);
    if (character_) character_->reset_ui();
    // Here -1 means that no set was chosen yet, as in a new or cleared room. Otherwise the earlier
    // choice stands, so a show without a number returns to the set last looked at.
    if (-1 == select_full_set_index_) select_full_set_index_ = full_set_manager::getInstance().current_full_set_index();
    refresh(select_full_set_index_);
    return true;
}

void dress_room::onShow() {
    base_room::onShow();
    pop_in_stat(stat_);
    popup_manager::getInstance().show(popup_enums::POPUP_DRESS_ROOM_CARD, rt::payload(select_full_set_index_));
    // The stage manager's pointer can be null, so it is tested here and in hide(), where the stage
    // is shown again.
    if (auto& stages = common_lib::stage::stage_manager::getInstance()) stages->hide_current_stage();
}

bool dress_room::hide(bool in_use_tween) {
    // A refused hide leaves the listeners, the set list and the hidden stage as they are, so the
    // room goes on working.
    if (!base_room::hide(in_use_tween)) return false;
    remove_event();
    popup_manager::getInstance().hide(popup_enums::POPUP_DRESS_ROOM_CARD);
    if (auto& stages = common_lib::stage::stage_manager::getInstance()) stages->show_current_stage();
    return true;
}

void dress_room::onHide() {
    // The heroine and the furnishing are taken down here and not in hide(), so they are still
    // there while hide() runs its tween.
    if (character_) character_->clear_character();
    hide_deco_ui();
    base_room::onHide();
}

void dress_room::add_event() {
    base_room::add_event();
    // The handlers hold the room weakly, so a subscription to these long-lived managers does not
    // keep it alive.
    std::weak_ptr<dress_room> me = self<dress_room>();
    select_listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SELECT_FULL_SET, [me](rt::event& in_event) {
            // Event data without a number becomes -1, which refresh() turns down, so the shown set
            // stays.
            if (auto room = me.lock()) room->refresh(in_event.data["data"].as_int(-1));
        });
    // Shared by the two listeners below. It reads the worn set when the event arrives, not when
    // the listener is added, so it follows a set put on in between.
    auto back_to_worn = [me] {
        if (auto room = me.lock()) room->refresh(full_set_manager::getInstance().current_full_set_index());
    };
    set_listener_ = full_set_manager::getInstance().add_listener(full_set_manager::EVENT_REFRESH,
                                                                 [back_to_worn](rt::event&) { back_to_worn(); });
    card_listener_ = logic::card::card_manager::getInstance().on<logic::card::card_manager::refresh_event>(
        [back_to_worn](const logic::card::card_manager::refresh_event&) { back_to_worn(); });
}

void dress_room::remove_event() {
    base_room::remove_event();
    select_listener_.reset();
    set_listener_.reset();
    card_listener_.reset();
}

bool dress_room::refresh(std::int64_t in_full_set_index) {
    // Negative values are refused before the cast, since -1 would become 4294967295 as an unsigned
    // index.
    if (in_full_set_index < 0) return false;
    const auto index = static_cast<std::uint32_t>(in_full_set_index);
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(index);
    if (!row) return false;
    // Recorded only after the table row is found, so an unknown index leaves both the selection
    // and the picture unchanged.
    select_full_set_index_ = index;
    auto& progress = full_set_info_manager::getInstance();
    const bool owned = progress.is_bought(index);
    if (character_) character_->refresh(row->dress_index_vec(), row->desc(), owned, index);
    const auto* record = progress.get_data(index);
    // Without a progress record the heroine has already changed, and the result is still true, but
    // the panel, lock, furnishing and plate are left alone.
    if (!record) return true;
    auto& cards = logic::card::card_manager::getInstance();
    if (stat_) stat_->set_info(row, record->exp(), cards.get_equip_index(0), -1, cards.get_equip_index(1), -1, true);
    check_locked(owned);
    // A repeated index does nothing in set_info(), so a refresh caused by a card change does not
    // restart the furnishing's fade.
    if (deco_) deco_->set_info(index);
    if (profile_) {
        auto& sets = full_set_manager::getInstance();
        // The plate describes the player, so its face comes from the worn set, even while index
        // names another set being looked at.
        profile_->set_info_pic_using_texture(sets.get_face_texture(sets.current_full_set_index()));
        profile_->set_info_name(logic::user::user_data::getInstance().name());
        profile_->set_info_star(logic::world::info::world_info_manager::getInstance().total_star());
    }
    return true;
}

bool dress_room::check_locked(bool in_is_bought) {
    if (btn_lock_) btn_lock_->set_visible(!in_is_bought);
    return true;
}

void dress_room::onClickLock() {
    if (btn_lock_) ui::tween::tween_button_manager::getInstance().add(btn_lock_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    full_set_manager::getInstance().dispatch_buy_current_full_set();
}

bool dress_room::clear() {
    // The listeners go first, so that no event can call refresh() while the parts are being
    // released.
    remove_event();
    btn_lock_ = util::clear_btn(btn_lock_);
    if (stat_) {
        stat_->clear();
        stat_->remove_from_parent();
    }
    stat_.reset();
    if (profile_) {
        profile_->clear();
        profile_->remove_from_parent();
    }
    profile_.reset();
    // Back to -1, so that a later show() without a number starts from the worn set.
    select_full_set_index_ = -1;
    return base_room::clear();
}

}  // namespace ui::dress_room
