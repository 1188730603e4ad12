#pragma once
// The settings and account panel the world map's option icon opens: the
// switches, the nickname and store login, the customer centre and the
// friend request, and in debug builds a button that wipes the player's
// data. Rebuilt from the stored values at every opening and removed from
// the popup manager once hidden. While it is open the world map's scene
// objects are hidden.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/option/layer_btm.h"
#include "ui/popups/option/layer_mid.h"
#include "ui/popups/option/layer_top.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::option {

class option : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/option/";
    static constexpr double BG_SCALE = 2;

    option();
    ~option() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<layer_top>& top() const { return layer_top_; }
    const std::shared_ptr<layer_mid>& mid() const { return layer_mid_; }
    const std::shared_ptr<layer_btm>& btm() const { return layer_btm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    // Null unless the build is a debug one.
    const std::shared_ptr<util::gpu::button>& reset_button() const { return btn_reset_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void init_reset_button();
    void show_account_change_help();
    void on_close();
    void on_reset();
    void reset_data();

    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::button> btn_reset_;
    std::shared_ptr<layer_top> layer_top_;
    std::shared_ptr<layer_mid> layer_mid_;
    std::shared_ptr<layer_btm> layer_btm_;
    rt::subscription name_listener_;
    // hide_worldmap_obj is counted, so each hide is paired with one show.
    bool did_hide_worldmap_ = false;
};

}  // namespace ui::popups::option
