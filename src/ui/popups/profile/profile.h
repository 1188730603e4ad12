#pragma once
// Another player's room: the heroine walks there in that player's worn
// costume set, with its furnishing, the set's stat panel with the player's
// two equipped cards, the name plate with the player's face and stars and
// the player's status message in her bubble. For a friend it adds the
// send-heart button, or the time left until a heart may go again. Opened
// with the player's uid as text; logged in, the room is filled from the
// server's record of that player, offline from the friend list alone.
// Removed once hidden, so each opening builds it anew.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/base_room.h"
#include "ui/dress_room/profile.h"
#include "ui/dress_room/stat.h"
#include "ui/popups/profile/btn_send_heart.h"

namespace ui::popups::profile {

class profile : public ui::dress_room::base_room {
public:
    static constexpr const char* PATH = "dress_room/";
    // What the room shows of a friend while offline.
    static constexpr std::int64_t OFFLINE_EXP = 50;
    static constexpr std::uint32_t OFFLINE_STAR = 5;
    // The text a server sends for a status message never written.
    static constexpr const char* NO_MESSAGE = "null";

    profile();
    ~profile() override;

    // A text argument is the uid to show; none keeps the one kept.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::string& uid() const { return uid_; }
    const std::string& user_name() const { return user_name_; }
    const std::shared_ptr<ui::dress_room::stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<ui::dress_room::profile>& plate() const { return plate_; }
    const std::shared_ptr<btn_send_heart>& heart_button() const { return btn_send_heart_; }
    const std::shared_ptr<rt::text_field>& remain_time() const { return txt_remain_time_; }

protected:
    void init() override;
    void init_contents() override;
    void onShow() override;
    void onHide() override;
    void add_event() override;
    void remove_event() override;

private:
    void on_user_info(const rt::payload& in_answer);
    void fill_offline();
    // Dresses the heroine and fills the panel and furnishing with a set;
    // false for a set without a table row.
    bool fill_set(std::uint32_t in_full_set_index, std::int64_t in_exp, std::int64_t in_card1, std::int64_t in_card2);
    void refresh_heart();
    void hide_heart();

    std::string uid_;
    std::string user_name_;
    bool is_friend_ = false;
    std::shared_ptr<ui::dress_room::stat> stat_;
    std::shared_ptr<ui::dress_room::profile> plate_;
    std::shared_ptr<btn_send_heart> btn_send_heart_;
    std::shared_ptr<rt::text_field> txt_remain_time_;
    rt::subscription answer_listener_;
};

}  // namespace ui::popups::profile
