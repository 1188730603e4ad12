#pragma once
// One row of the lobby's ranking list, 531 x 93: the rank ("-" when
// unranked), the face of the player's costume set, the name (ten letters
// at most), the season score (none for 0), the house button and, on the
// spot beside it, the heart button (friends tab) or the add-friend button
// (other tabs, for strangers only). The player's own row has its own
// background. A row is filled when it enters a slot, except during a
// strong fling of the list, and emptied when it leaves one.
#include <memory>
#include <optional>

#include "logic/score/ranking_info.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/ranking/btn_add_friend.h"
#include "ui/ranking/btn_heart.h"
#include "ui/ranking/btn_home.h"
#include "ui/user_pic/user_pic.h"

namespace ui::popups::survival_ready::ranking {

class list;

class item : public ui::gpu::list::list_item {
public:
    static constexpr double WIDTH = 531;
    static constexpr double HEIGHT = 93;
    static constexpr const char* TEXTURE_BG = "survival/item_bg";
    static constexpr const char* TEXTURE_BG_ME = "survival/item_bg_me";

    explicit item(list* in_owner);

    // False unless the payload holds a ranking_info.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    bool is_me() const;
    // Null without an entry.
    const logic::score::ranking_info* info() const { return info_ ? &*info_ : nullptr; }
    const std::shared_ptr<rt::image>& bg() const { return img_bg_; }
    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<ui::user_pic::user_pic>& face() const { return pic_; }
    const std::shared_ptr<ui::ranking::btn_home>& home_button() const { return btn_home_; }
    const std::shared_ptr<ui::ranking::btn_heart>& heart_button() const { return btn_heart_; }
    const std::shared_ptr<ui::ranking::btn_add_friend>& add_friend_button() const { return btn_add_friend_; }

protected:
    void init() override;

private:
    void init_buttons();
    void refresh_social();

    list* owner_;
    std::optional<logic::score::ranking_info> info_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<ui::ranking::btn_home> btn_home_;
    std::shared_ptr<ui::ranking::btn_heart> btn_heart_;
    std::shared_ptr<ui::ranking::btn_add_friend> btn_add_friend_;
};

}  // namespace ui::popups::survival_ready::ranking
