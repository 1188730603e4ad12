#pragma once
// Opens popups by kind: at most one instance per kind, made on first use
// by the factory and attached on top of the kind's layer, where it builds
// itself; show and hide go to it, and remove_item forgets it. Removing
// takes the popup off its layer at once and frees it at the end of the
// loop turn, so a popup may remove itself from inside its own hide
// animation's callback. Also the shortcuts for plain messages,
// confirmations and the exit question, and the hooks through which the
// game's logic opens popups without knowing them.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/events/payload.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popup::gpu {

class popup_manager {
    struct guard {};

public:
    explicit popup_manager(guard);
    popup_manager(const popup_manager&) = delete;
    popup_manager& operator=(const popup_manager&) = delete;

    static popup_manager& getInstance();

    // Fills the popup hooks of the game manager (show and hide by kind) and
    // the session (its error message) with this manager; called once when
    // the program starts. The manager itself is made only when a popup
    // opens, so nothing is made at start-up.
    static void install_hooks();

    // False when the kind has no class; otherwise the instance takes the
    // argument (a popup still building shows it once built) and true.
    bool show(unsigned in_kind, const rt::payload& in_arg = {});
    // The message popup (kind 14) with the buttons given, nulls skipped;
    // false when it cannot be made.
    bool show_common_popup(const std::string& in_msg,
                           std::initializer_list<std::shared_ptr<popups::common::common_popup_btn_data>> in_buttons = {});
    // The confirmation popup (kind 51); false without a callback or when it
    // cannot be made.
    bool show_common_confirm_popup(const std::string& in_btn_str, const std::string& in_msg,
                                   std::function<void()> in_callback);
    // The question the back key asks on the screens a player can leave the
    // game from: the message popup with the exit text, Cancel on the left
    // and OK on the right; OK asks the program to exit.
    bool show_exit_confirm();
    // The back key on such a screen: the popup on top takes it (its close
    // or cancel pressed, or closing as a tap outside would; a question
    // takes its Cancel); with none open, or when the one on top stays open
    // by design, the exit question.
    bool answer_back_key();
    // The popup holding the screen that draws above every other, or null.
    std::shared_ptr<popup> top_open_popup() const;
    // Whether a popup drawn above in_host covers that place of the screen
    // (in pixels): one with its dark overlay shown covers all of it, any
    // other where its contents stand.
    bool is_covered(const popup& in_host, const rt::rect& in_place) const;
    // False when the kind is not open; otherwise asks it to hide, animated.
    bool hide(unsigned in_kind);
    // False when the kind is not open; otherwise tells its hidden popup
    // that it shows again soon (see popup::expect_show).
    bool expect_show(unsigned in_kind);
    // Visible and not shrinking away.
    bool is_show(unsigned in_kind) const;
    // Clears and detaches the kind's instance at once, without its hide.
    bool remove_item(unsigned in_kind);

private:
    void free_later(std::shared_ptr<popup> in_popup);

    std::map<unsigned, std::shared_ptr<popup>> popups_;
    // Removed popups wait here for the end of the turn.
    std::vector<std::shared_ptr<popup>> removed_;
    rt::hook_handle free_hook_;
    const rt::loop* free_hook_loop_ = nullptr;
};

}  // namespace ui::popup::gpu
