#pragma once
// The notices (popup 33), one page at a time. Opened with false (on
// arrival at the world map) it shows only the notices due today, one
// after another in ascending position, each with a not-today box, and
// closes after the last; opened with true (the map's event button) it
// pages through every picture and text notice with two arrows and a
// counter. A page's picture or text opens the notice's web page. Every
// hide writes the notice store and lets the world map's arrival chain go
// on; it is removed once hidden, so each opening starts afresh.
#include <cstdint>
#include <memory>
#include <string>

#include "loading/loading_hold.h"
#include "logic/notice/info/notice_info_data.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/notice/check_box.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::notice {

class notice : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/notice/";
    // The content frame, over which a picture is stretched.
    static constexpr double CONTENT_X = 30;
    static constexpr double CONTENT_Y = 30;
    static constexpr double CONTENT_WIDTH = 515;
    static constexpr double CONTENT_HEIGHT = 634;

    notice();
    ~notice() override;

    // A Boolean argument chooses the mode (true: every notice); none keeps
    // the mode chosen before. False when no page could show (the popup
    // then closes at once).
    bool show(const rt::payload& in_obj = {}) override;
    // Records the not-today choice of the page on show; in the automatic
    // mode moves on to the next page due, when there is one (false).
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool is_force() const { return is_force_; }
    std::uint32_t notice_index() const { return notice_index_; }
    std::uint32_t current_count() const { return current_count_; }
    std::uint32_t total_count() const { return total_count_; }
    const std::shared_ptr<rt::text_field>& counter_text() const { return txt_counter_; }
    const std::shared_ptr<rt::text_field>& content_text() const { return txt_content_; }
    // Null until the first picture page has its picture.
    const std::shared_ptr<rt::image>& content_image() const { return img_content_; }
    const std::shared_ptr<util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& arrow_left() const { return btn_left_; }
    const std::shared_ptr<util::gpu::button>& arrow_right() const { return btn_right_; }
    const std::shared_ptr<check_box>& not_today_box() const { return check_box_; }
    const std::shared_ptr<rt::text_field>& not_today_text() const { return txt_not_today_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void onHide() override;

private:
    void init_footer();
    void set_mode_controls();
    // The first page that shows from in_index on, stepping by in_step.
    bool find_page(std::int64_t in_index, int in_step);
    bool try_page(std::uint32_t in_index, int in_step);
    void load_picture(const std::string& in_url);
    void on_picture(const rt::bitmap& in_bitmap);
    void show_text(const std::string& in_text);
    void on_confirm();
    void on_arrow(int in_step);
    void on_content_touch(rt::event& in_event, const rt::display_object* in_target);

    std::shared_ptr<rt::image> img_layer_;
    std::shared_ptr<rt::text_field> txt_content_;
    std::shared_ptr<rt::image> img_content_;
    std::shared_ptr<util::gpu::text_button> btn_confirm_;
    std::shared_ptr<util::gpu::button> btn_left_;
    std::shared_ptr<util::gpu::button> btn_right_;
    std::shared_ptr<rt::text_field> txt_counter_;
    std::shared_ptr<check_box> check_box_;
    std::shared_ptr<rt::text_field> txt_not_today_;
    rt::subscription text_touch_listener_;
    rt::subscription image_touch_listener_;
    rt::subscription label_touch_listener_;
    loading::loading_hold picture_hold_;
    // Each picture load carries the page it was asked for; a later page
    // makes an earlier answer stale.
    std::uint64_t picture_generation_ = 0;

    std::uint32_t notice_index_ = 0;
    logic::notice::info::calendar_day today_;
    std::uint32_t total_count_ = 0;
    std::uint32_t current_count_ = 0;
    std::string url_;
    bool is_force_ = false;
};

}  // namespace ui::popups::notice
