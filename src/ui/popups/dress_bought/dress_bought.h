#pragma once
// The announcement that a costume set is the player's now: the set on its
// card with the heroine dressed in it, "changed into" and "play in it"
// lines, and OK, close and share buttons. It closes the trial popup behind
// it and lets the popup queue go on when it has closed.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/dress_challenge_complete/dress_card_frame.h"
#include "ui/popups/levelup/share_btn.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::dress_bought {

class dress_bought : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/dress_challenge_complete/";

    dress_bought();
    ~dress_bought() override;

    // The argument is the set's index.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::int64_t full_set_index() const { return full_set_index_; }
    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::text_button>& ok_button() const { return btn_ok_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<ui::popups::levelup::share_btn>& share_button() const { return btn_share_; }
    const std::shared_ptr<ui::popups::dress_challenge_complete::dress_card_frame>& frame() const { return frame_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    bool set_info();
    void onClickShare();

    std::shared_ptr<rt::image> img_card_bg_;
    std::shared_ptr<ui::popups::dress_challenge_complete::dress_card_frame> frame_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<ui::util::gpu::text_button> btn_ok_;
    std::shared_ptr<ui::popups::levelup::share_btn> btn_share_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::int64_t full_set_index_ = -1;
};

}  // namespace ui::popups::dress_bought
