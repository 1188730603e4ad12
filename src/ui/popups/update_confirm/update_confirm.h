#pragma once
// The required-update popup: the application is too old for the server.
// Its one button opens the store page on every press and the popup never
// closes; the player can only update or leave through the back key.
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "runtime/display/image.h"

namespace ui::popups::update_confirm {

class update_confirm : public popup::gpu::popup {
public:
    update_confirm();
    ~update_confirm() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& message() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::button>& update_button() const { return btn_; }

protected:
    void init() override;
    bool make_atlas(const std::string& in_path_xml, const std::string& in_path_png,
                    const std::string& in_path_atf) override;
    void init_contents() override;
    bool set_group_rect() override;
    void onHide() override;

private:
    void on_button();

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_bg_panel_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_;
};

}  // namespace ui::popups::update_confirm
