#pragma once
// The recommendation of an optional update: its picture, an update button
// that opens the store page and stays, and a "not today" box that closes
// it and keeps it silent for the rest of the day. A tap outside closes it
// too. Once hidden it is removed from the popup manager and the world
// map's arrival chain goes on.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::minor_update {

class minor_update : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/notice/";
    static constexpr const char* PICTURE = "popups/notice/img/update.jpg";
    static constexpr double PICTURE_X = 27;
    static constexpr double PICTURE_Y = 67;
    static constexpr double PICTURE_WIDTH = 515;
    static constexpr double PICTURE_HEIGHT = 634;

    minor_update();
    ~minor_update() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool is_not_today_checked() const;

    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<util::gpu::text_button>& update_button() const { return btn_update_; }
    const std::shared_ptr<util::gpu::button>& not_today_box() const { return check_not_today_; }
    const std::shared_ptr<rt::text_field>& not_today_text() const { return txt_not_today_; }
    // Null until the picture has loaded.
    const std::shared_ptr<rt::image>& picture() const { return img_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void onHide() override;

private:
    void init_not_today(double in_y);
    void load_picture();
    void on_picture(const rt::bitmap& in_bitmap);
    void open_store() const;
    void on_update();
    void on_close();
    void toggle_not_today();
    void set_not_today(bool in_checked);

    std::shared_ptr<rt::image> img_layer_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::text_button> btn_update_;
    std::shared_ptr<util::gpu::button> check_not_today_;
    std::shared_ptr<rt::image> img_tick_;
    std::shared_ptr<rt::text_field> txt_not_today_;
    std::shared_ptr<rt::image> img_;
    rt::subscription text_touch_listener_;
    rt::subscription picture_touch_listener_;
};

}  // namespace ui::popups::minor_update
