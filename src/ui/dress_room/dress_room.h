#pragma once
// The dress room: the heroine walks about her room in the set being looked
// at, a stat panel beside her tells the set's name, level, special ability
// and score bonus, a plate shows the player's name and stars, and the
// room's furnishing follows the set. The set list opens along the bottom of
// the screen once the room has dropped in; a set not owned shows a lock
// that starts its purchase. Any change of the worn set or of the equipped
// cards brings the room back to the worn set.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/dress_room/base_room.h"
#include "ui/dress_room/profile.h"
#include "ui/dress_room/stat.h"
#include "ui/util/gpu/button.h"

namespace ui::dress_room {

class dress_room : public base_room {
public:
    static constexpr const char* PATH = "dress_room/";

    dress_room();
    ~dress_room() override;

    // Registers the dress room's popups (the room, the set list, the trial,
    // the bought and the challenge popups) with the popup factory.
    static void install();

    // An int argument is the set to show; none keeps the one shown (the
    // worn set in a new room).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // Shows that set; false (and no change) for a set without a table row.
    bool refresh(std::int64_t in_full_set_index);
    // The lock shows while a set not owned is shown. True.
    bool check_locked(bool in_is_bought);

    std::int64_t select_full_set_index() const { return select_full_set_index_; }
    const std::shared_ptr<ui::util::gpu::button>& lock_button() const { return btn_lock_; }
    const std::shared_ptr<ui::dress_room::stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<ui::dress_room::profile>& profile_plate() const { return profile_; }

protected:
    void init() override;
    void init_contents() override;
    double group_offset_y() const override;
    void onShow() override;
    void onHide() override;
    void add_event() override;
    void remove_event() override;

private:
    void onClickLock();

    std::shared_ptr<ui::util::gpu::button> btn_lock_;
    std::shared_ptr<ui::dress_room::stat> stat_;
    std::shared_ptr<ui::dress_room::profile> profile_;
    std::int64_t select_full_set_index_ = -1;
    rt::subscription select_listener_;
    rt::subscription set_listener_;
    rt::subscription card_listener_;
};

}  // namespace ui::dress_room
