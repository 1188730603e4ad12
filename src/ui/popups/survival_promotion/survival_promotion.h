#pragma once
// The promotion notice (popup 67): the player's top percentage makes them a
// candidate for a higher league (white texts) or a lower one (blue), with
// the badge and name of the league it leads to. Shown with {total_percent,
// current_league, new_league}; without a league it closes at once.
// Nothing in the game opens it; it goes when hidden.
#include <cstdint>
#include <memory>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_common/survival_frame.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_promotion {

class survival_promotion : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_common_popup/";
    static constexpr double BADGE_SIZE = 115;
    static constexpr std::uint32_t UP_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t DOWN_COLOR = 0x0000FF;

    survival_promotion();
    ~survival_promotion() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    bool is_promotion() const { return new_league_ < current_league_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<rt::text_field>& league_desc() const { return txt_league_desc_; }
    const std::shared_ptr<rt::text_field>& league_name() const { return txt_league_name_; }
    const std::shared_ptr<util::gpu::button>& confirm_button() const { return frame_.confirm; }
    const std::shared_ptr<rt::image>& badge() const { return img_badge_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void fill();
    void load_badge();

    std::int64_t total_percent_ = 0;
    std::uint32_t current_league_ = 0;
    std::uint32_t new_league_ = 0;
    survival_common::survival_frame frame_;
    std::shared_ptr<rt::image> img_badge_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_league_desc_;
    std::shared_ptr<rt::text_field> txt_league_name_;
    rt::liveness alive_;
};

}  // namespace ui::popups::survival_promotion
