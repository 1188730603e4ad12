#pragma once
// One row of the survival offer's surpass panel: rank, picture, name and
// score of a ranking row; the player's own row stands on its own
// background and, when the run lifted it, shows the places gained.
#include <memory>

#include "logic/score/ranking_info.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/user_pic/user_pic.h"

namespace stages::game::result::revival_survival {

class surpass_user_item : public rt::container {
public:
    static constexpr const char* BG = "survival/item_bg";
    static constexpr const char* BG_ME = "survival/item_bg_me";

    surpass_user_item();

    void set_info(const logic::score::ranking_info& in_row);
    void clear();

    bool is_me() const { return is_me_; }
    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    // "+" and the places gained; hidden unless the player's row rose.
    const std::shared_ptr<rt::text_field>& arrow() const { return txt_arrow_; }
    const std::shared_ptr<ui::user_pic::user_pic>& pic() const { return pic_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_arrow_;
    bool is_me_ = false;
};

}  // namespace stages::game::result::revival_survival
