#pragma once
// A tab of the achievement popup: its label on "achieve/btn_tab" (the
// pressed and disabled look "achieve/btn_tab_down"), the check mark of the
// selected tab and a count badge on its corner that answers a touch as the
// tab does. The selected tab is disabled and its badge hidden.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/survival_ready/alarm.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::achievement {

class tab_btn : public rt::container {
public:
    tab_btn(const std::shared_ptr<rt::texture_atlas>& in_atlas, ui::util::gpu::button::click_fn in_click);

    tab_btn(const tab_btn&) = delete;
    tab_btn& operator=(const tab_btn&) = delete;

    void set_type_daily();
    void set_type_all();
    void select();
    void unselect();
    void set_alarm(const std::string& in_text);
    void show_alarm();
    void hide_alarm();
    bool clear();

    bool is_selected() const { return is_selected_; }
    bool is_alarm_visible() const { return alarm_ && alarm_->visible(); }
    const std::shared_ptr<ui::popups::survival_ready::alarm>& badge() const { return alarm_; }
    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_; }

private:
    void set_label(const std::string& in_label);

    std::shared_ptr<rt::texture> normal_;
    std::shared_ptr<rt::texture> down_;
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> check_;
    std::shared_ptr<ui::popups::survival_ready::alarm> alarm_;
    bool is_selected_ = false;
};

}  // namespace ui::popups::achievement
