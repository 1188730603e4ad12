#pragma once
// Covers the screen while the progress of offline play is uploaded after a
// login. The percentage grows by 3 with every answer of the upload, held at
// 90 until the upload ends and closes the popup; dots after it run on a
// 300 ms timer so the player sees it is still working. Once hidden it is
// removed from the popup manager, and the next upload starts at 0.
#include <memory>

#include "runtime/core/timers.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"

namespace ui::popups::data_transfer {

class data_transfer : public popup::gpu::popup {
public:
    static constexpr double DARK_ALPHA = 0.8;
    static constexpr double GROUP_WIDTH = 550;
    static constexpr double GROUP_HEIGHT = 280;
    static constexpr double DOT_INTERVAL_MS = 300;
    static constexpr int PERCENT_PER_PART = 3;
    static constexpr int MAX_PERCENT = 90;
    static constexpr int MAX_DOTS = 3;

    data_transfer();
    ~data_transfer() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    int percent() const { return percent_; }
    const std::shared_ptr<rt::text_field>& percent_line() const { return txt_percent_; }
    const std::shared_ptr<rt::gauge_image>& gauge() const { return gauge_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;

private:
    void on_tick();
    void on_received_part();
    void refresh();

    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_percent_;
    std::shared_ptr<rt::image> img_gauge_bg_;
    std::shared_ptr<rt::gauge_image> gauge_;
    int percent_ = 0;
    int dot_count_ = 0;
    rt::timer_handle timer_;
    rt::subscription part_listener_;
};

}  // namespace ui::popups::data_transfer
