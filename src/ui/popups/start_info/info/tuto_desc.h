#pragma once
// What the ready step shows in place of the item slots on the two
// tutorial stages: a framed panel with the heroine between her two
// companions, all facing the player, under a "tutorial stage" banner.
// The heroine is made on show (so she wears her costume of the moment)
// and let go on hide.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popups/start_info/info/tuto_msg.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::start_info::info {

class tuto_desc : public rt::container {
public:
    static constexpr double WIDTH = 508;
    static constexpr double HEIGHT = 290;

    // The panel's nine-slice background and the banner's picture.
    tuto_desc(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_msg);

    void show();
    void hide();
    bool clear();

    ui::figure::overview_character_front_gpu* heroine() const { return character_.get(); }
    const std::shared_ptr<ui::figure::friend_::friend_list>& companions() const { return friend_list_; }
    const std::shared_ptr<tuto_msg>& banner() const { return tuto_msg_; }

private:
    std::shared_ptr<ui::util::scale9_image> img_bg_;
    std::shared_ptr<ui::figure::friend_::friend_list> friend_list_;
    std::shared_ptr<tuto_msg> tuto_msg_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> character_;
};

}  // namespace ui::popups::start_info::info
