/*
 * Runs the life of each popup from a map keyed by kind: show makes and attaches an instance or
 * reuses the one there, hide asks it to leave, and remove_item takes it out of the map and hands
 * it to free_later. The shortcuts for messages and confirmations only pack an argument and end in
 * show. The back key and the cover test compare open popups by one shared draw order. Popups may
 * call back into the manager while it works on them, so methods hold their own shared_ptr and
 * change the map before such calls.
 */
#include "ui/popup/gpu/popup_manager.h"

#include <memory>
#include <utility>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/owner/owners.h"
#include "logic/event/event_manager.h"
#include "logic/Session.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/level/level_manager.h"
#include "runtime/anim/juggler.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_kinds.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/question.h"
#include "ui/popups/common/common_popup_data.h"
#include "ui/tween/tween_enum.h"

namespace ui::popup::gpu {

popup_manager::popup_manager(guard) {
    // Popups stop their tweens on the way out, so the juggler must outlive them.
    rt::juggler::main();
    // The callback looks the manager up when called, so the constructor does not ask for the
    // instance that is still being made.
    logic::level::level_manager::getInstance().set_popup_show([](unsigned in_kind) { getInstance().show(in_kind); });
}

popup_manager& popup_manager::getInstance() {
    return common_lib::owner::application().get<popup_manager>(
        [] { return std::unique_ptr<popup_manager>(new popup_manager(guard{})); });
}

void popup_manager::install_hooks() {
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    game.set_popup_show(
        [](unsigned in_kind, rt::payload in_argument) { return getInstance().show(in_kind, in_argument); });
    game.set_popup_hide([](unsigned in_kind) { return getInstance().hide(in_kind); });
    // A costume set's level-up waits in the queue until a result screen lets it out.
    logic::dress_room::full_set::info::full_set_info_manager::getInstance().set_level_up_listener(
        [](std::uint32_t) { logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_LEVEL_UP); });
    logic::Session::getInstance().set_error_popup([](const std::string& in_text, std::function<void()> in_on_confirm) {
        using popups::common::common_popup;
        getInstance().show_common_popup(
            in_text, {std::make_shared<popups::common::common_popup_btn_data>(common_popup::BTN_CONFIRM,
                                                                            std::move(in_on_confirm))});
    });
    logic::event::event_manager::set_question_popup([](const std::string& in_text, std::function<void()> in_on_ok) {
        popups::common::show_question(in_text, std::move(in_on_ok));
    });
}

// An open kind gets the new argument on its existing instance. A new one is given its kind and
// entered in the map before it joins the layer, because joining starts its build and the build may
// already call remove_item for that kind.
bool popup_manager::show(unsigned in_kind, const rt::payload& in_arg) {
    std::shared_ptr<popup> target;
    if (auto it = popups_.find(in_kind); it != popups_.end()) {
        target = it->second;
    } else {
        target = popup_factory::getInstance().make_popup(in_kind);
        if (!target) return false;
        target->set_kind(in_kind);
        popups_[in_kind] = target;
        // Joining the layer starts the build.
        common_lib::layer::gpu::layer_manager::getInstance()->add_obj(popup_kinds::layer_of(in_kind), target);
        // If the build removed the popup again, showing it would revive one that is already
        // cleared. The result is still true, since the kind has a class and was opened.
        if (!popups_.count(in_kind)) return true;  // its build ended at once
    }
    target->show(in_arg);
    return true;
}

bool popup_manager::show_common_popup(
    const std::string& in_msg, std::initializer_list<std::shared_ptr<popups::common::common_popup_btn_data>> in_buttons) {
    auto buttons = std::make_shared<popups::common::common_popup_data::btn_list>();
    // Skipping nulls lets a caller pass an optional button without building a different list.
    for (const auto& b : in_buttons)
        if (b) buttons->push_back(b);
    auto data = std::make_shared<popups::common::common_popup_data>(
        std::make_shared<popups::common::common_popup_desc_data>(in_msg), std::move(buttons));
    return show(popup_enums::POPUP_COMMON, rt::payload::object(data));
}

bool popup_manager::show_common_confirm_popup(const std::string& in_btn_str, const std::string& in_msg,
                                              std::function<void()> in_callback) {
    // Refused before anything is made, so the popup never appears with a button that has nothing
    // to call.
    if (!in_callback) return false;
    // Popups take callbacks that receive and return a payload; this wraps the plain function by
    // ignoring the argument and returning an empty payload.
    rt::payload_callable callback = [fn = std::move(in_callback)](const rt::payload&) {
        fn();
        return rt::payload();
    };
    rt::payload arg(rt::payload_record{{"btn_str", in_btn_str}, {"desc", in_msg}, {"callback", std::move(callback)}});
    return show(popup_enums::POPUP_COMMON_CONFIRM, arg);
}

bool popup_manager::show_exit_confirm() {
    return popups::common::show_question(logic::lang::text_of(logic::lang::lang_enum::TXT_EXIT), [] {
        logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_EXIT_GAME);
    });
}

namespace {
// Where a popup draws among the others: its kind's layer, then its place on it.
std::pair<int, int> draw_order(const popup& in_popup) {
    // Pairs compare by layer first and by child index second: (5, 0) draws above (4, 7), and (5,
    // 2) above (5, 0). A popup without a parent gets -1 and so sorts below any attached popup of
    // its layer.
    const rt::container* layer = in_popup.parent();
    return {static_cast<int>(common_lib::layer::to_index(popup_kinds::layer_of(in_popup.kind()))),
            layer ? layer->child_index(&in_popup) : -1};
}

// Looks at the node's own visibility and alpha, not those of its parents, and treats null as not
// shown.
bool shows(const rt::display_object* in_node) { return in_node && in_node->visible() && in_node->alpha() > 0; }
}  // namespace

std::shared_ptr<popup> popup_manager::top_open_popup() const {
    std::shared_ptr<popup> top;
    for (const auto& [kind, candidate] : popups_)
        if (candidate->is_modal_on_screen() && (!top || draw_order(*top) < draw_order(*candidate))) top = candidate;
    return top;
}

// Skips the host itself, popups that are hidden or detached, and those not strictly above the
// host. For the rest a visible overlay is enough by itself; without one, the contents must overlap
// the given place.
bool popup_manager::is_covered(const popup& in_host, const rt::rect& in_place) const {
    const auto host = draw_order(in_host);
    for (const auto& [kind, candidate] : popups_) {
        if (candidate.get() == &in_host || !shows(candidate.get()) || !candidate->parent()) continue;
        if (!(host < draw_order(*candidate))) continue;
        if (shows(candidate->dark().get())) return true;
        const auto& contents = candidate->group();
        if (shows(contents.get()) && !contents->bounds_in(nullptr).intersection(in_place).empty()) return true;
    }
    return false;
}

bool popup_manager::answer_back_key() {
    // close_by_back does the closing and reports whether it took the key, so the exit question
    // follows only when it returns false or no popup is open.
    if (auto top = top_open_popup(); top && top->close_by_back()) return true;
    return show_exit_confirm();
}

bool popup_manager::hide(unsigned in_kind) {
    auto it = popups_.find(in_kind);
    if (it == popups_.end()) return false;
    std::shared_ptr<popup> target = it->second;  // its hide may remove it
    target->hide();
    return true;
}

bool popup_manager::expect_show(unsigned in_kind) {
    auto it = popups_.find(in_kind);
    if (it == popups_.end()) return false;
    it->second->expect_show();
    return true;
}

bool popup_manager::is_show(unsigned in_kind) const {
    auto it = popups_.find(in_kind);
    if (it == popups_.end()) return false;
    // A popup on its way out can still be visible, so the animation state is checked before
    // visibility.
    if (tween::tween_enum::STATE_PLAYING_HIDE == it->second->tween_state()) return false;
    return it->second->visible();
}

bool popup_manager::remove_item(unsigned in_kind) {
    auto it = popups_.find(in_kind);
    if (it == popups_.end()) return false;
    // The popup leaves the map before clear runs, so a call back into the manager for this kind
    // finds it closed, and a later show makes a fresh instance. The local pointer keeps the old
    // one alive meanwhile.
    std::shared_ptr<popup> target = std::move(it->second);
    popups_.erase(it);
    target->clear();
    target->remove_from_parent();
    free_later(std::move(target));
    return true;
}

void popup_manager::free_later(std::shared_ptr<popup> in_popup) {
    removed_.push_back(std::move(in_popup));
    rt::loop& loop = rt::loop::current();
    // One hook serves all popups removed in the same turn: the first registers it, later ones just
    // join the list. The loop is compared, not merely a flag, so a removal under another loop
    // registers there.
    if (free_hook_loop_ == &loop) return;
    free_hook_loop_ = &loop;
    free_hook_ = loop.add_end_of_turn([this] {
        // Moving the list to a local delays the destructors to the end of the callback, when the
        // hook is already marked as gone. A destructor that removes another popup then adds to a
        // clean list and registers a new hook.
        auto gone = std::move(removed_);
        removed_.clear();
        free_hook_.remove();
        free_hook_loop_ = nullptr;
        // The popups are freed here, outside every callback of theirs.
    });
}

}  // namespace ui::popup::gpu
