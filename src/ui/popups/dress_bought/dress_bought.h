#pragma once
// The announcement that a costume set is the player's now: the set on its
// card with the heroine dressed in it, "changed into" and "play in it"
// lines, and OK, close and share buttons. It closes the trial popup behind
// it and lets the popup queue go on when it has closed.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/dress_room/set_popup.h"
#include "ui/popups/levelup/share_btn.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::dress_bought {

class dress_bought : public ui::dress_room::set_popup {
public:
    static constexpr const char* PATH = "popups/dress_challenge_complete/";

    dress_bought();
    ~dress_bought() override;

    // The argument is the set's index.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::text_button>& ok_button() const { return btn_ok_; }
    const std::shared_ptr<ui::popups::levelup::share_btn>& share_button() const { return btn_share_; }
    // The blue card the popup stands on.
    const std::shared_ptr<rt::image>& card_back() const { return img_bg_; }

protected:
    void init_contents() override;
    void onHide() override;

private:
    bool set_info();
    void onClickShare();

    std::shared_ptr<ui::util::gpu::text_button> btn_ok_;
    std::shared_ptr<ui::popups::levelup::share_btn> btn_share_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
};

}  // namespace ui::popups::dress_bought
