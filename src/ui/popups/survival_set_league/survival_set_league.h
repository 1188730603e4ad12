#pragma once
// The league placement (popup 47): the league the player has been placed in,
// with its badge, its name line and what happened (a first placement, kept
// in the league, or moved up or down so many leagues), and a confirm button.
// It comes after the first survival run that places the player (from the
// popup queue, over the survival result) and after a new season's placement.
// League 0 shows nothing. It goes once hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_set_league {

class survival_set_league : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_common_popup/";
    static constexpr const char* KEY_CURRENT_LEAGUE = "current_league";
    static constexpr const char* KEY_PREV_LEAGUE = "prev_league";
    static constexpr double BADGE_SIZE = 115;

    survival_set_league();
    ~survival_set_league() override;

    static void install();

    // {current_league, prev_league}; a missing key reads 0. False while
    // building and for league 0 (the popup then goes).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // What the popup says about the move from the previous league.
    static std::string describe(std::uint32_t in_league, std::uint32_t in_prev_league);

    std::uint32_t league() const { return league_; }
    std::uint32_t prev_league() const { return prev_league_; }
    const std::shared_ptr<rt::text_field>& league_line() const { return txt_league_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& badge() const { return img_badge_; }
    const std::shared_ptr<ui::util::gpu::button>& confirm_button() const { return btn_confirm_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void load_badge(const std::string& in_file);
    void on_confirm();

    std::uint32_t league_ = 0;
    std::uint32_t prev_league_ = 0;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_name_;
    std::shared_ptr<rt::image> img_badge_;
    std::shared_ptr<rt::text_field> txt_league_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_btn_;
    std::shared_ptr<ui::util::gpu::button> btn_confirm_;
};

}  // namespace ui::popups::survival_set_league
