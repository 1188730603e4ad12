#pragma once
// What the two overtake notices share (the stage one, 25, and the survival
// one, 56): over a fully dark overlay, the player's card with its up arrow
// above the overtaken friend's card with its down arrow, a close button
// and a boast button whose confirmation names the boast reward. Both
// buttons act once. A confirmed boast asks whether the friend takes
// messages and closes at once: that check has no answer in this game, and
// waiting for it would leave the notice standing for ever. While the
// notice stands, a message-enable answer closes it and posts the story
// (or tells the player the friend blocks messages). Closing lets the popup
// queue show its next entry; the notice is destroyed when hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "logic/score/ranking_info.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/overtake/btn_share.h"
#include "ui/popups/overtake/user_frame.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::overtake {

class overtake_notice : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/overtake/";

    ~overtake_notice() override;

    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<user_frame>& upper() const { return upper_; }
    const std::shared_ptr<user_frame>& lower() const { return lower_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<btn_share>& boast_button() const { return btn_share_; }

protected:
    overtake_notice();

    void init() override;
    void init_contents() override;
    void onHide() override;

    using rows = std::pair<logic::score::ranking_info, logic::score::ranking_info>;
    // The two rows the notice shows, upper first; none when either is missing.
    virtual std::optional<rows> find_rows() const = 0;
    // The label of the boast's confirm button.
    virtual std::string confirm_label() const = 0;
    // Posts the boast story to the overtaken friend.
    virtual void post_feed() = 0;
    // How far the panel stands above the screen's centre.
    virtual double group_raise() const { return 0; }
    void complete_init() override;

    // Fills the cards and texts; a notice without its two rows hides again.
    bool fill();

private:
    void on_boast();
    void on_boast_confirmed();
    void on_message_enable(bool in_enable);

    std::shared_ptr<user_frame> upper_;
    std::shared_ptr<user_frame> lower_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<btn_share> btn_share_;
    rt::subscription message_enable_listener_;
};

}  // namespace ui::popups::overtake
