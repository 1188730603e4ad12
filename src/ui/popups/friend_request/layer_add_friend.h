#pragma once
// The friend-request popup's add-friend panel: the gold a friend request
// earns and the button that opens the add-friend popup above.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::friend_request {

class layer_add_friend : public rt::container {
public:
    static constexpr double WIDTH = 540, HEIGHT = 250;
    // The reward a sent request earns; fixed text, as the notice after a
    // sent request shows it.
    static constexpr const char* REWARD = "50";
    static constexpr double GOLD_SIZE = 37;

    static std::shared_ptr<layer_add_friend> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void clear();

    const std::shared_ptr<rt::text_field>& reward() const { return txt_reward_count_; }
    const std::shared_ptr<ui::util::gpu::text_button>& add_button() const { return btn_add_friend_; }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    std::shared_ptr<ui::util::scale9_image> img_frame_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_reward_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_reward_count_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::text_button> btn_add_friend_;
};

}  // namespace ui::popups::friend_request
