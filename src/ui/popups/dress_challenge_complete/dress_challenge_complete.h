#pragma once
// The notice that a set's challenge is met, so it can now be bought with
// gold: the set on its card, what was achieved, and buttons to try the set
// in its trial run or buy it. The popup queue shows it after a run's result
// screens; it lets the queue go on when it has closed.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/dress_room/set_popup.h"
#include "ui/popups/dress_challenge_complete/btn_buy.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::dress_challenge_complete {

class dress_challenge_complete : public ui::dress_room::set_popup {
public:
    static constexpr const char* PATH = "popups/dress_challenge_complete/";

    dress_challenge_complete();
    ~dress_challenge_complete() override;

    // The argument is the set's index.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& txt_challenge() const { return txt_challenge_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::text_button>& trial_button() const { return btn_trial_; }
    const std::shared_ptr<btn_buy>& buy_button() const { return btn_buy_; }

protected:
    void init_contents() override;
    void onHide() override;

private:
    bool set_info();
    bool set_info_cost();
    void onClickTrial();
    void onClickBuy();
    void buy_after_question();

    std::shared_ptr<rt::image> img_text_bg_;
    std::shared_ptr<ui::util::gpu::text_button> btn_trial_;
    std::shared_ptr<btn_buy> btn_buy_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_fixed_;
    std::shared_ptr<rt::text_field> txt_challenge_;
    std::shared_ptr<rt::text_field> txt_hint_;
};

}  // namespace ui::popups::dress_challenge_complete
