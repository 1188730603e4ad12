#pragma once
// The stage pass: a player who keeps failing a stage not cleared yet is
// offered, now and then, to buy a one-star clear of it with rubies. It
// stands in the fail form's place; buying leads to the success form with
// a one-star result ("event_stage_buy"), closing to the fail form
// ("show_fail_popup"). It fills itself from the current stage when shown
// and goes once hidden.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/stage_pass/btn_pass.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::stage_pass {

class stage_pass : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/item_suggest/";
    // Every third failure from a row's fail count on gets the offer.
    static constexpr std::int32_t OFFER_EVERY = 3;

    // What the current stage's pass would be: its world's level, the
    // stage's level and depth, the one-star score, and the table row's
    // fail count and cost.
    struct offer {
        std::int32_t world_level = 0;
        std::int32_t stage_level = 0;
        std::int32_t stage_depth = 0;
        std::int32_t score = 0;
        std::int32_t fail_count = 0;
        std::int32_t cost = 0;
    };

    stage_pass();
    ~stage_pass() override;

    // Registers the kind with the popup factory.
    static void install();
    // The pass of the current stage when it has a record, is not cleared,
    // lies in a world and the stage-buy table has a row for the play count.
    static std::optional<offer> find_offer();
    // Whether a failure now opens the pass instead of the fail form.
    static bool is_due();

    // The argument is not used; false while building, or when the current
    // stage has no pass (the popup then goes at once).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::int32_t world_level() const { return world_level_; }
    std::int32_t stage_level() const { return stage_level_; }
    std::int32_t stage_depth() const { return stage_depth_; }
    std::int32_t one_star_score() const { return score_; }
    const std::shared_ptr<btn_pass>& pass_button() const { return btn_pass_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<rt::text_field>& advice() const { return txt_advice_; }

protected:
    void init() override;
    void init_contents() override;
    // Without its art the pass cannot show: the offer counts as made (so the
    // fail road does not ask for it again) and the fail form follows, as
    // its close would lead there.
    void on_build_failed() override;

private:
    bool fill();
    void onClickPass();
    void onUsePass();
    void onClickClose();

    std::int32_t world_level_ = 0;
    std::int32_t stage_level_ = 0;
    std::int32_t stage_depth_ = 0;
    std::int32_t score_ = 0;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_advice_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<btn_pass> btn_pass_;
    std::shared_ptr<rt::image> img_deco_;
};

}  // namespace ui::popups::stage_pass
