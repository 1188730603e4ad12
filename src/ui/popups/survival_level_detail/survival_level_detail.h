#pragma once
// One survival level in full (popup 30), opened from the level strip with
// the level number: its number, name, picture and effects, the three
// opening conditions with their marks (none for level 1, which has its
// own sentence instead), and while the level is locked the button that
// opens it at once for the rubies of every locked level up to it. Short of
// rubies, the shortage popup and nothing sent; otherwise one purchase goes
// and the buttons wait for its end: a refusal gives them back, a success
// hides the popup (the survival rules do). Hiding keeps it.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_level/level_picture.h"
#include "ui/popups/survival_level_detail/btn_enter.h"
#include "ui/popups/survival_level_detail/condition_list.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_level_detail {

class survival_level_detail : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_level_detail/";
    static constexpr double PICTURE_WIDTH = 462, PICTURE_HEIGHT = 430;
    static constexpr std::size_t EFFECT_FIELDS = 4;
    static constexpr double EFFECT_PITCH = 30;

    survival_level_detail();
    ~survival_level_detail() override;

    // The argument is the level number; false when not built or the level
    // has no row (the popup then closes at once).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::uint32_t level() const { return level_; }
    bool is_busy() const { return did_click_; }
    const std::shared_ptr<rt::text_field>& level_text() const { return txt_level_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& lv1_desc() const { return txt_lv1_desc_; }
    const std::array<std::shared_ptr<rt::text_field>, EFFECT_FIELDS>& effects() const { return txt_effects_; }
    const std::shared_ptr<condition_list>& conditions() const { return condition_list_; }
    const std::shared_ptr<btn_enter>& enter() const { return btn_enter_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const survival_level::level_picture& picture() const { return picture_; }

protected:
    void init() override;
    void init_contents() override;
    void touch_outside() override;

private:
    // False for a level without a row.
    bool set_info();
    void on_enter();
    void on_close();

    std::uint32_t level_ = 0;
    std::shared_ptr<rt::container> picture_layer_;
    survival_level::level_picture picture_{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_lv1_desc_;
    std::array<std::shared_ptr<rt::text_field>, EFFECT_FIELDS> txt_effects_;
    std::shared_ptr<condition_list> condition_list_;
    std::shared_ptr<btn_enter> btn_enter_;
    std::shared_ptr<util::gpu::button> btn_close_;
    rt::subscription fail_sub_;
};

}  // namespace ui::popups::survival_level_detail
