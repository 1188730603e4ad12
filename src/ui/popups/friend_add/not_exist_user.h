#pragma once
// What the add-friend list shows when a search found nobody: the heroine
// and her two companions facing the player under a speech bubble that
// says the id does not exist.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::popups::friend_add {

class not_exist_user : public rt::container {
public:
    static constexpr double WIDTH = 501, HEIGHT = 430;

    explicit not_exist_user(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Builds the heroine's view and shows the panel.
    void show();
    // Releases the heroine's view and hides the panel.
    void hide();
    void clear();

    const std::shared_ptr<rt::text_field>& message() const { return txt_msg_; }
    ui::figure::overview_character_front_gpu* heroine() const { return character_.get(); }

private:
    std::shared_ptr<rt::image> img_msg_;
    std::shared_ptr<rt::text_field> txt_msg_;
    std::shared_ptr<ui::figure::friend_::friend_list> friend_list_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> character_;
};

}  // namespace ui::popups::friend_add
