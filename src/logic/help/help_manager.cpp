/*
 * Remembers which help types an account has seen and decides from that whether a tip opens.
 * check_show_popup records the type through push_data, then hands the request to the popup's hook
 * or queues it until pop_ready_data takes it out. load_by_server and reset replace the seen list
 * as a whole. The hooks are held by the application owner, apart from the account's list and
 * queue.
 */
#include "logic/help/help_manager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/offline_changes.h"
#include "logic/help/help_connect_manager.h"
#include "logic/help/save_data.h"
#include "logic/network/PacketIDManager.h"
#include "logic/util/answer_reader.h"

namespace logic::help {

namespace {

// What the popup layer and the tutorials give once for every player.
struct help_links {
    // Each hook is empty until it is set, and calling an empty std::function throws, so every use
    // tests it first.
    help_manager::is_showing_fn is_popup_showing;
    help_manager::show_fn show_popup;
    help_manager::is_playing_fn is_tutorial_playing;
};

help_links& links() {
    return common_lib::owner::application().get<help_links>([] { return std::make_unique<help_links>(); });
}

}  // namespace

help_manager& help_manager::getInstance() {
    return common_lib::owner::account().get<help_manager>(
        [] { return std::unique_ptr<help_manager>(new help_manager(guard{})); });
}

bool help_manager::push_data(help_type in_type, bool in_need_save, bool in_need_save_server) {
    // Keeps a repeated call from adding a duplicate, saving again or sending the type again.
    if (is_exist(in_type)) return false;
    data_.push_back(in_type);
    if (in_need_save) save_data::getInstance().save();
    if (in_need_save_server && Session::getInstance().did_login())
        help_connect_manager::getInstance().insert_state(in_type);
    return true;
}

bool help_manager::check_show_popup(help_type in_type, bool in_show_force, std::function<void()> in_callback,
                                    bool in_is_remove_click_event) {
    const help_links& hooks = links();
    // Comes before push_data so that a tip held back by a tutorial stays unseen and can still open
    // later.
    if (hooks.is_tutorial_playing && hooks.is_tutorial_playing()) return false;
    if (help_enum::TYPE_NONE == in_type) return false;
    const bool is_new = push_data(in_type, true, true);
    // A forced request for a seen type goes on from here, though push_data saved and sent nothing
    // for it.
    if (!is_new && !in_show_force) return false;
    if (!hooks.show_popup) return false;
    help_request request{in_type, std::move(in_callback), in_is_remove_click_event};
    if (hooks.is_popup_showing && hooks.is_popup_showing()) {
        // Searches only the queue: a forced request for the type now on screen is queued as a new
        // one.
        const auto waiting = std::find_if(ready_vec_.begin(), ready_vec_.end(),
                                          [in_type](const help_request& in_waiting) { return in_waiting.type == in_type; });
        if (ready_vec_.end() == waiting) {
            ready_vec_.push_back(std::move(request));
        } else if (request.callback) {
            // One tip for the type, but every caller hears when it is done.
            waiting->callback = [first = std::move(waiting->callback), second = std::move(request.callback)] {
                // The waiting request may have come without a callback; the second was tested
                // before the merge. A third request wraps this pair again, so callbacks run in the
                // order they were asked for. The waiting request keeps its own click-event flag.
                if (first) first();
                second();
            };
        }
        return true;
    }
    hooks.show_popup(std::move(request));
    return true;
}

std::optional<help_request> help_manager::pop_ready_data() {
    if (ready_vec_.empty()) return std::nullopt;
    help_request oldest = std::move(ready_vec_.front());
    ready_vec_.pop_front();
    return oldest;
}

bool help_manager::is_exist(help_type in_type) const {
    return std::find(data_.begin(), data_.end(), in_type) != data_.end();
}

void help_manager::reset() {
    data_.clear();
    // Waiting requests are dropped without running their callbacks.
    ready_vec_.clear();
    save_data::getInstance().save();
}

bool help_manager::load_by_server(const std::vector<std::string>& in_answer) {
    // Read whole: a type that is no number, or a body that could not be
    // read, leaves the list as it is.
    const auto types = util::answer_reader(in_answer).records<1>({{{0, UINT32_MAX}}}, 1,
                                                                 network::PacketIDManager::PACKET_GET_HELPS_REQ);
    if (!types) return false;
    game::offline_changes::took(game::record_family::help);
    // From here the old list is gone, which is why a failed read returns above. Of the numbers 0,
    // 84, 99 and 100 in an answer, the loop keeps 0 and 99.
    data_.clear();
    // Each type once, and only the game's: a type it does not have is not
    // the device's to keep, however many the answer names.
    for (const auto& [type] : *types)
        if (help_enum::is_known(help_type{static_cast<std::uint32_t>(type)}))
            data_.push_back(help_type{static_cast<std::uint32_t>(type)});
    save_data::getInstance().save();
    return true;
}

game::record_merge::table help_manager::seen_types() const {
    // A seen list of 0, 3 and 25 gives the keys 3 and 25, each with the value 1. The mark is the
    // same for all, so only the presence of a key carries meaning.
    game::record_merge::table seen;
    // Type 0 is no help of the server's.
    for (const help_type type : data_)
        if (1 <= to_number(type)) seen[to_number(type)] = {1};
    return seen;
}

void help_manager::set_help_popup(is_showing_fn in_is_showing, show_fn in_show) {
    links().is_popup_showing = std::move(in_is_showing);
    links().show_popup = std::move(in_show);
}

// Passing an empty function turns the tutorial check off again.
void help_manager::set_tutorial_check(is_playing_fn in_is_playing) { links().is_tutorial_playing = std::move(in_is_playing); }

}  // namespace logic::help
