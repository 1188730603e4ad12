#pragma once
// The stage pass's buy button: its label on the left, the ruby and the
// price on the right.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::stage_pass {

class btn_pass : public rt::container {
public:
    static constexpr double WIDTH = 320;
    static constexpr double HEIGHT = 96;
    static constexpr double RUBY_SIZE = 43;

    explicit btn_pass(std::function<void()> in_on_click);

    // Keeps the cost and shows it in plain digits. True.
    bool set_cost(std::int32_t in_cost);
    std::int32_t cost() const { return cost_; }
    bool clear();

    const std::shared_ptr<ui::util::scale9_btn>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& label() const { return txt_; }
    const std::shared_ptr<rt::text_field>& txt_cost() const { return txt_cost_; }
    const std::shared_ptr<rt::image>& ruby() const { return img_ruby_; }

private:
    std::function<void()> on_click_;
    std::shared_ptr<ui::util::scale9_btn> btn_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<rt::image> img_ruby_;
    std::shared_ptr<rt::text_field> txt_cost_;
    std::int32_t cost_ = 0;
};

}  // namespace ui::popups::stage_pass
