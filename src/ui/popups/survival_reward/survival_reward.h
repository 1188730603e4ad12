#pragma once
// The season reward popup (48): the previous survival season's score,
// league and rank in the league group, the rewards granted for it, and a
// share of that result as a picture card (once a popup). Its close asks
// for the previous league, whose answer may bring the league placement;
// a season without a league shows nothing and still asks. Destroyed
// whenever it closes, so each season's result builds it anew.
#include <cstdint>
#include <memory>

#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/levelup/share_btn.h"
#include "ui/popups/survival_common/survival_frame.h"
#include "ui/popups/survival_reward/share_scene.h"
#include "ui/util/gpu/button.h"
#include "ui/util/share_slot.h"

namespace ui::popups::survival_reward {

class survival_reward : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_common_popup/";
    survival_reward();
    ~survival_reward() override;

    // The record {prev_score, prev_league, prev_group_rank, reward1_type,
    // reward1_count, reward2_type, reward2_count}; false while building.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& result_text() const { return txt_result_; }
    const std::shared_ptr<rt::text_field>& reward_text() const { return txt_reward_; }
    const std::shared_ptr<util::gpu::button>& confirm_button() const { return frame_.confirm; }
    const std::shared_ptr<levelup::share_btn>& share_button() const { return btn_share_; }
    const std::shared_ptr<share_scene>& scene() const { return share_.scene(); }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    // Without its art the chain still goes on to the previous league.
    void on_build_failed() override;

private:
    void keep_argument(const rt::payload& in_obj);
    void fill();
    void on_confirm();
    void on_share();
    // Sends the previous-league request and lets the popup go.
    void close_steps();

    std::int64_t prev_score_ = 0;
    std::int64_t prev_league_ = 0;
    std::int64_t prev_group_rank_ = 0;
    std::int64_t reward1_type_ = 0;
    std::int64_t reward1_count_ = 0;
    std::int64_t reward2_type_ = 0;
    std::int64_t reward2_count_ = 0;
    bool did_close_ = false;
    survival_common::survival_frame frame_;
    std::shared_ptr<rt::text_field> txt_result_;
    std::shared_ptr<rt::text_field> txt_reward_;
    std::shared_ptr<levelup::share_btn> btn_share_;
    ui::util::share_slot<share_scene> share_;
};

}  // namespace ui::popups::survival_reward
