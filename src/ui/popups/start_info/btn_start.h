#pragma once
// The start information's big button with its label (ready, then start).
// It darkens while pressed and never shrinks; disabled it looks the same
// but ignores presses, so a player cannot tell it was switched off during
// a maintenance window.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::start_info {

class btn_start : public rt::container {
public:
    btn_start(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click);

    // "" without a label.
    std::string text() const;
    void set_text(const std::string& in_text);
    void set_enabled(bool in_enabled);
    bool enabled() const { return btn_ && btn_->enabled(); }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    void clear();

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::start_info
