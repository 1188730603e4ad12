#pragma once
// The network-error popup of the start-up path: the resources failed to
// load or the server keeps failing, and its one button retries. It keeps
// the retry function it was shown with (a later show without one keeps
// it), stands until its button or a completed server request closes it,
// and tells the text-input form to step aside while it is up.
#include <memory>

#include "runtime/events/payload.h"
#include "ui/popups/network_error/start_up_popup.h"

namespace ui::popups::network_error {

class network_error : public start_up_popup {
public:
    network_error();
    ~network_error() override;

    // A callable argument becomes the retry function; null keeps the last.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<util::gpu::button>& retry_button() const { return btn_; }

protected:
    void on_button() override;

private:
    rt::payload callback_;
};

}  // namespace ui::popups::network_error
