#pragma once
// One card of the ranking strip: the player's costume face, the rank
// badge, the crown on first place, the name, the score with thousands
// separators, and the house and heart buttons for the row's player. It
// draws when a display slot takes it and not while the strip flings.
#include <memory>
#include <optional>

#include "logic/score/ranking_info.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/ranking/btn_heart.h"
#include "ui/ranking/btn_home.h"
#include "ui/user_pic/user_pic.h"

namespace ui::ranking::list {

class list;

class item : public ui::gpu::list::list_item {
public:
    static constexpr double WIDTH = 166;
    static constexpr double HEIGHT = 221;

    item(list* in_list, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Takes the row of the payload's position in the list's rows; false for
    // anything else.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    const std::optional<logic::score::ranking_info>& info() const { return info_; }
    const std::shared_ptr<rt::image>& crown() const { return img_crown_; }
    const std::shared_ptr<rt::text_field>& txt_rank() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::shared_ptr<btn_home>& home_button() const { return btn_home_; }
    const std::shared_ptr<btn_heart>& heart_button() const { return btn_heart_; }

protected:
    void init() override;

private:
    list* list_;
    std::optional<logic::score::ranking_info> info_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<rt::image> img_crown_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<btn_home> btn_home_;
    std::shared_ptr<btn_heart> btn_heart_;
};

}  // namespace ui::ranking::list
