#pragma once
// One row of the add-friend list: the player's face, uid, highest stage
// and the world that holds it, a house button that opens that player's
// room (the dress room for the player's own uid) and a friend-request
// button, disabled once a request went out: the ranking rows' buttons.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "logic/stage_world_ranking/ranking_stage_info.h"
#include "ui/user_pic/user_pic.h"
#include "ui/ranking/btn_add_friend.h"
#include "ui/ranking/btn_home.h"

namespace ui::popups::friend_add {

class layer_list;

class item : public ui::gpu::list::list_item, public std::enable_shared_from_this<item> {
public:
    static constexpr double WIDTH = 501;
    static constexpr double HEIGHT = 108;

    // The list panel tells whether the list is in its strong automatic move.
    item(std::shared_ptr<rt::texture_atlas> in_atlas, std::weak_ptr<const layer_list> in_owner)
        : list_item(std::move(in_atlas)), owner_(std::move(in_owner)) {}

    // False unless the payload holds a ranking_stage_info.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    // Forgets the player; the row waits for its next one.
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // Null before the first row and after a reset.
    const logic::stage_world_ranking::ranking_stage_info* record() const { return record_.get(); }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& stage_text() const { return txt_stage_; }
    const std::shared_ptr<rt::text_field>& world_text() const { return txt_world_; }
    const std::shared_ptr<ui::ranking::btn_home>& home_button() const { return btn_home_; }
    const std::shared_ptr<ui::ranking::btn_add_friend>& add_friend_button() const { return btn_add_friend_; }

protected:
    void init() override;

private:
    std::shared_ptr<const logic::stage_world_ranking::ranking_stage_info> record_;
    std::weak_ptr<const layer_list> owner_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_stage_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_stage_;
    std::shared_ptr<rt::text_field> txt_world_;
    std::shared_ptr<ui::ranking::btn_home> btn_home_;
    std::shared_ptr<ui::ranking::btn_add_friend> btn_add_friend_;
};

}  // namespace ui::popups::friend_add
