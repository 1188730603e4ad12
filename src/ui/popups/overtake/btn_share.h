#pragma once
// The boast button of the overtake notices: its picture with the word
// TXT_BOAST, the gold icon and "+" with what the boast share pays (empty
// when that reward is not in the table).
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::overtake {

class btn_share : public rt::container {
public:
    // The reward of a boast in the action reward table.
    static constexpr std::int64_t ACTION_BOAST = 2;
    static constexpr double ICON_SIZE = 37;

    btn_share(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click);

    void clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& reward_text() const { return txt_reward_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_reward_;
    std::function<void()> on_click_;
};

}  // namespace ui::popups::overtake
