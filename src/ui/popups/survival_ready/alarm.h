#pragma once
// The count badge: a button of the common atlas's "tab/new" with a centred
// number over it; touching it calls the callback given when it was made
// (the achievement popup's tabs give their own, so the badge acts as its
// tab).
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_ready {

class alarm : public rt::container {
public:
    static constexpr double TEXT_SIZE = 20;

    explicit alarm(ui::util::gpu::button::click_fn in_callback);

    // Ignored once cleared.
    void text(const std::string& in_text);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<ui::util::gpu::button>& badge() const { return btn_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_count_;
    bool cleared_ = false;
};

}  // namespace ui::popups::survival_ready
