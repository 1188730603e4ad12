#pragma once
// The achievement alarm: how far one normal achievement has come (its
// name, the condition of the level in hand, a gauge with the percentage,
// that level's rewards) and a confirm button. The show argument is the
// achievement's index; without its progress, its table row or a level to
// show, the popup closes at once and leaves the world map as it was.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/achievement_alarm/gauge.h"
#include "ui/popups/achievement_alarm/reward.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::achievement_alarm {

class achievement_alarm : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/achievement_alarm/";

    achievement_alarm();
    ~achievement_alarm() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::int64_t achievement_index() const { return achievement_index_; }
    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<gauge>& progress() const { return gauge_; }
    const std::shared_ptr<reward>& rewards() const { return reward_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    bool set_info();

    std::int64_t achievement_index_ = -1;
    bool did_hide_worldmap_ = false;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<gauge> gauge_;
    std::shared_ptr<reward> reward_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace ui::popups::achievement_alarm
