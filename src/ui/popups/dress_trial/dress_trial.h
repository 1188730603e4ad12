#pragma once
// The costume trial popup. Its start variant, opened from the heroine's
// bubble in the dress room, tells what the set's trial run is and starts
// it; its end variant, opened when a trial run ends, offers the set for
// gold once its challenge is met and for rubies before, and returns to the
// world map when it closes.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/dress_room/set_popup.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popups/dress_trial/btn_buy.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::dress_trial {

class dress_trial : public ui::dress_room::set_popup {
public:
    static constexpr const char* PATH = "popups/dress_trial/";

    dress_trial();
    ~dress_trial() override;

    // The argument {full_set_index, is_start} fixes the variant.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    bool is_trial_start() const { return is_trial_start_; }
    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::text_button>& start_button() const { return btn_start_; }
    const std::shared_ptr<btn_buy>& buy_button() const { return btn_buy_; }

protected:
    void init_contents() override;
    void onHide() override;

private:
    bool set_info();
    bool set_info_cost();
    void onClickStart();
    void onClickBuy();
    void buy_after_question();

    std::shared_ptr<rt::image> img_title_bg_;
    std::shared_ptr<rt::image> img_body_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::container> character_holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> overview_character_;
    rt::subscription loaded_listener_;
    std::shared_ptr<ui::util::gpu::text_button> btn_start_;
    std::shared_ptr<btn_buy> btn_buy_;
    bool is_trial_start_ = true;
    bool is_buy_force_ = false;
};

}  // namespace ui::popups::dress_trial
