#pragma once
// The help popup: one help tip (a title, a picture of the situation, an
// icon and a short text) with a confirm button. The help manager opens it
// with a request; requests made while it is up or still building wait in
// the manager and are shown in place one after another as each is
// confirmed. Each request's callback runs once, when its tip is done, and
// "event_resume" lets a paused run go on once the last one has closed. A
// forced read cannot be closed by a tap outside, and its confirm button
// comes only after a second and a half.
#include <functional>
#include <memory>
#include <string>

#include "logic/help/help_info.h"
#include "logic/help/help_request.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/tween/tween_scale.h"
#include "ui/util/gpu/text_button.h"

namespace ui::util {
class scale9_image;
}

namespace ui::popups::help {

class help : public popup::gpu::popup {
public:
    static constexpr double CONFIRM_DELAY_MS = 1500;
    static constexpr double CONFIRM_POP_SECONDS = 0.3;

    help();
    ~help() override;

    // Registers the kind and tells the help manager how to show and when
    // to queue (while the popup is up or still building).
    static void install();
    // The popup's argument for a request.
    static rt::payload make_argument(logic::help::help_request in_request);

    // Keeps a request given, then shows it; false while building (shown
    // once built) and for a type without an entry (then closed).
    bool show(const rt::payload& in_obj = {}) override;
    // False when a waiting request takes its place instead of closing.
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    logic::help::help_type type() const { return type_; }
    bool is_remove_click_event() const { return is_remove_click_event_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& icon() const { return img_icon_; }
    const std::shared_ptr<rt::image>& picture() const { return img_overview_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm() const { return btn_confirm_; }
    const std::shared_ptr<rt::image>& msg_bg_left() const { return img_msg_bg_left_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    void on_build_failed() override;

private:
    void keep(logic::help::help_request in_request);
    bool fill();
    void set_icon(const logic::help::help_info& in_info);
    void load_picture(const std::string& in_path);
    void on_picture(const rt::bitmap& in_bitmap);
    void hold_confirm_back();
    // Runs the held callback once and forgets it.
    void run_callback();

    logic::help::help_type type_{};
    std::function<void()> callback_;
    bool is_remove_click_event_ = false;

    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<ui::util::scale9_image> img_layer_;
    std::shared_ptr<rt::image> img_msg_bg_;
    std::shared_ptr<rt::image> img_msg_bg_left_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::image> img_overview_;
    ui::tween::tween_scale confirm_pop_;
    rt::timer_handle confirm_timer_;
    rt::liveness picture_life_;
};

}  // namespace ui::popups::help
