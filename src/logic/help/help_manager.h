#pragma once
// The help types the player has already seen (help tips, story cut-scenes,
// first-use guides, world-map icons tapped, one-time gifts), kept in the
// local store "help_data" and, for a logged-in player, on the game server.
// It decides whether the help popup opens for a type, and queues further
// requests while the popup is open; the popup takes them one by one as it
// is dismissed.
//
// The help popup and the tutorial engine are screens of their own; they
// tell this manager how to ask them. Until the popup has done so, no help
// shows, and until the tutorial engine has, no tutorial counts as playing.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_request.h"

namespace logic::help {

class help_manager {
    struct guard {};

public:
    // The popup kind of the help popup.
    static constexpr unsigned POPUP_HELP = 2;

    using is_showing_fn = std::function<bool()>;
    using show_fn = std::function<void(help_request in_request)>;
    using is_playing_fn = std::function<bool()>;

    explicit help_manager(guard) {}
    help_manager(const help_manager&) = delete;
    help_manager& operator=(const help_manager&) = delete;

    static help_manager& getInstance();

    // Records a type as seen: false, and nothing else, when it already is.
    // Saves the local store when asked, and sends the type to the server
    // when asked and logged in. Any type is taken, TYPE_NONE included.
    bool push_data(help_type in_type, bool in_need_save, bool in_need_save_server);
    // Asks for the help popup of a type, recording it as seen first. True
    // when the popup opened or the request waits (or one of the same type
    // already waited: that one then runs both callbacks). False while a tutorial plays (nothing recorded), for
    // TYPE_NONE, for a seen type unless forced, and while no popup can show.
    bool check_show_popup(help_type in_type, bool in_show_force, std::function<void()> in_callback = {},
                          bool in_is_remove_click_event = true);
    // The oldest waiting request, removed; none when nothing waits.
    std::optional<help_request> pop_ready_data();
    bool is_exist(help_type in_type) const;
    // Forgets every seen type and waiting request and saves the empty list;
    // the server keeps its copy.
    void reset();
    // Replaces the seen list by the server's (the types from element 1 on,
    // each once; a type the game does not have is left out), saving once;
    // an answer with a type that is no number, or one that could not be
    // read, changes nothing (false). Requests already waiting stay with
    // their callbacks: they belong to a stage start or a failure flow still
    // in progress.
    // Types the device saw without the server follow (offline_changes).
    bool load_by_server(const std::vector<std::string>& in_answer);

    // The seen types, in the order they were added.
    const std::vector<help_type>& data() const { return data_; }
    // The seen types as an offline change names them (a mark each).
    game::record_merge::table seen_types() const;

    // The popup layer and the tutorials give these once, when the program
    // starts; they serve every player's help flags.
    static void set_help_popup(is_showing_fn in_is_showing, show_fn in_show);
    static void set_tutorial_check(is_playing_fn in_is_playing);

private:
    std::vector<help_type> data_;
    std::deque<help_request> ready_vec_;
};

}  // namespace logic::help
