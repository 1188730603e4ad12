#pragma once
// The rented-card offer (74): before a stage starts, rent one fixed card
// (card 52) for rubies and wear it for the coming run. Opened with
// {help_data: the stage-help row (its "cost"), world_lv, stage_lv}; use
// asks for confirmation, then (with the rubies at hand) pays through the
// stage-help request when logged in, or pays on the device and equips at
// once offline, into the
// first slot or, with both slots full and the second open, through the
// rented card's slot chooser (76). Closing or equipping lets the start
// info start the stage ("event_hide_card_suggest_mission"). Nothing opens
// it in this build: the start info's check always says no.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/card_suggest/btn_use.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_suggest {

class card_suggest_mission : public popup::gpu::popup {
public:
    static constexpr std::int32_t MISSION_CARD_INDEX = 52;
    static constexpr double CARD_WIDTH = 281;
    static constexpr double CARD_HEIGHT = 368;

    card_suggest_mission();
    ~card_suggest_mission() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::text_field>& description() const { return txt_desc_; }
    const std::shared_ptr<btn_use>& use_button() const { return btn_use_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void on_close();
    void on_use();
    void on_confirmed();
    void use_internal();

    bool has_help_ = false;
    std::int32_t cost_ = 0;
    std::int32_t world_lv_ = -1;
    std::int32_t stage_lv_ = -1;
    std::shared_ptr<card_frame::big::card_frame> frame_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<btn_use> btn_use_;
    std::shared_ptr<util::gpu::button> btn_close_;
    rt::subscription help_sub_;
};

}  // namespace ui::popups::card_suggest
