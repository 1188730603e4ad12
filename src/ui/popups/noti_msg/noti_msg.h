#pragma once
// The toast: a strip near the top of the screen with one line of text and
// an optional reward badge. It pops in with a sound and closes by itself
// 2 seconds after its latest show; a show while it is up (or closing)
// replaces its values and starts the wait over. It has no dark overlay and
// takes no taps, so the screen below keeps them. Once hidden it is removed
// from the popup manager; the next toast builds a new one.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/noti_msg/noti_reward.h"

namespace ui::popups::noti_msg {

class noti_msg : public popup::gpu::popup {
public:
    // The design height of the strip's top edge.
    static constexpr double TOP_Y = 150;
    static constexpr double SHOW_SECONDS = 2;
    static constexpr double CLOSE_SECONDS = 0.01;
    static constexpr double TEXT_SIZE = 26;
    static constexpr double TEXT_WIDTH = 420;
    static constexpr double TEXT_HEIGHT = 34;

    noti_msg();
    ~noti_msg() override;

    // Keeps the argument {type, receiver, reward_type, reward_count, msg}
    // for the show after the build; false while not built.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }
    const std::shared_ptr<noti_reward>& reward() const { return reward_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;

private:
    void keep_argument(const rt::payload& in_obj);
    // The text of the kept type; false for a type that has none.
    bool choose_text(std::string& out_text) const;
    void arm_auto_close();
    void cancel_auto_close();

    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<noti_reward> reward_;
    std::shared_ptr<rt::tween> close_tween_;
    int type_ = -1;
    std::string receiver_;
    std::string msg_;
    std::uint64_t reward_type_ = 0;
    std::uint64_t reward_count_ = 0;
};

}  // namespace ui::popups::noti_msg
