#pragma once
// The network-error popup of the start-up path: the resources failed to
// load and its one button retries. It keeps the retry function it was shown
// with (a later show without one keeps it), stands until its button or a
// completed server request closes it, and tells the text-input form to step
// aside while it is up. Once hidden it is removed from the popup manager,
// so the next show starts afresh.
#include <memory>

#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "runtime/display/image.h"

namespace ui::popups::network_error {

class network_error : public popup::gpu::popup {
public:
    network_error();
    ~network_error() override;

    // A callable argument becomes the retry function; null keeps the last.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& message() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::button>& retry_button() const { return btn_; }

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
    rt::payload callback_;
};

}  // namespace ui::popups::network_error
