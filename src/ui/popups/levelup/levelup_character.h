#pragma once
// The costume level-up popup: when the worn costume set has reached a
// higher level, it shows the new level, the score bonus of the level below
// and of the new one, the level-up reward and the dressed heroine, with one
// confirm button. It waits in the popup queue until a result screen lets
// it out, lets the queue show its next entry when it closes, and goes once
// hidden, so each level-up is shown by a fresh popup.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/levelup/reward.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::levelup {

class levelup_character : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/level_up/";

    levelup_character();
    ~levelup_character() override;

    // Registers the kind with the popup factory.
    static void install();

    // The argument is not used; false while building (shown once built).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::uint32_t current_level() const { return current_level_; }
    const std::shared_ptr<rt::text_field>& txt_level() const { return txt_level_; }
    const std::shared_ptr<rt::text_field>& txt_score_current() const { return txt_score_current_; }
    const std::shared_ptr<rt::text_field>& txt_score_next() const { return txt_score_next_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<reward>& reward_panel() const { return reward_; }
    ui::figure::overview_character_front_gpu* heroine() const { return overview_character_.get(); }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    // Without its art the popup cannot show; the popups queued behind it
    // still come.
    void on_build_failed() override;

private:
    void set_info_levelup();
    void onClickConfirm();

    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::text_field> txt_score_title_;
    std::shared_ptr<rt::text_field> txt_score_current_;
    std::shared_ptr<rt::text_field> txt_score_next_;
    std::shared_ptr<rt::image> img_score_arrow_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> overview_character_;
    std::shared_ptr<rt::container> character_holder_;
    std::shared_ptr<reward> reward_;
    std::uint32_t current_level_ = 0;
};

}  // namespace ui::popups::levelup
