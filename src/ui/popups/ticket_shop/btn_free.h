#pragma once
// The roulette's free-spin button: the free-spin label on the button
// picture and, over its right end, the "free every day" bubble.
#include <functional>
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/ticket_shop/bubble_free.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::ticket_shop {

class btn_free : public ui::util::gpu::button {
public:
    btn_free(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_callback);
    void clear();

    const std::shared_ptr<bubble_free>& bubble() const { return bubble_; }

private:
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<bubble_free> bubble_;
};

}  // namespace ui::popups::ticket_shop
