#pragma once
// Popup 64: a notice of the special package that sends the player to the
// shop's ruby tab, by its go button or by a tap on its picture. A tick in
// its not-today box closes it (the choice is not kept). Once hidden it
// resumes the world map's arrival chain, unless the player went to the
// shop, and goes.
#include <memory>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/notice/check_box.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::notice_special_package {

class notice_special_package : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/notice/";
    static constexpr const char* PICTURE = "popups/notice/img/special_package.jpg";

    notice_special_package();
    ~notice_special_package() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    void go_to_shop();

    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<util::gpu::text_button>& go_button() const { return btn_go_; }
    const std::shared_ptr<notice::check_box>& not_today_box() const { return check_box_; }
    const std::shared_ptr<rt::image>& picture() const { return img_picture_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void load_picture();

    std::shared_ptr<rt::image> img_layer_;
    std::shared_ptr<rt::image> img_picture_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_not_today_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::text_button> btn_go_;
    std::shared_ptr<notice::check_box> check_box_;
    rt::subscription label_touch_;
    rt::subscription picture_touch_;
    bool did_go_to_shop_ = false;
    rt::liveness picture_life_;
};

}  // namespace ui::popups::notice_special_package
