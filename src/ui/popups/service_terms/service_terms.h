#pragma once
// The terms of service before the first start: agree, disagree, a close
// button and a details button that opens the full terms page. Agreeing
// raises "event_agree_service_terms", on which the login screen records it
// and goes on with the start. Agree, disagree and close act once per show;
// details may be tapped again and again. A tap outside does nothing, and
// no button makes a sound. Once hidden it is removed from the popup manager.
#include <memory>
#include <string>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::service_terms {

class service_terms : public popup::gpu::popup {
public:
    static constexpr double LAYER_WIDTH = 615;
    static constexpr double LAYER_HEIGHT = 604;
    // The path of the full terms below the terms address of the settings.
    static constexpr const char* TERMS_PAGE_PATH = "/doc/service_cn.html";

    service_terms();
    ~service_terms() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The full terms page, or "" when the settings give no web address.
    static std::string terms_page_url();

    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<util::gpu::text_button>& agree_button() const { return btn_agree_; }
    const std::shared_ptr<util::gpu::text_button>& cancel_button() const { return btn_cancel_; }
    const std::shared_ptr<util::scale9_btn>& detail_button() const { return btn_detail_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;

private:
    void on_close();
    void on_agree();
    void on_cancel();
    void on_detail();

    std::shared_ptr<util::scale9_image> img_layer_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::text_button> btn_agree_;
    std::shared_ptr<util::gpu::text_button> btn_cancel_;
    std::shared_ptr<util::scale9_btn> btn_detail_;
};

}  // namespace ui::popups::service_terms
