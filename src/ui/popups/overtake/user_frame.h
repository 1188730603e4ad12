#pragma once
// One player's card on the overtake notices: the card with its rank badge
// and number, the framed picture (from the row's address), the shortened
// name, the score with its thousands marked, and an up or a down arrow.
// It keeps the uid, full name and score of the row it shows for the boast.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/score/ranking_info.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/user_pic/user_pic.h"

namespace ui::popups::overtake {

class user_frame : public rt::container {
public:
    static constexpr double WIDTH = 500, HEIGHT = 132;

    explicit user_frame(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void set_up();
    void set_down();
    // False for null.
    bool set_info(const logic::score::ranking_info* in_row);
    void clear();

    const std::string& uid() const { return uid_; }
    const std::string& user_name() const { return user_name_; }
    std::uint32_t score() const { return score_; }
    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::image>& arrow_up() const { return img_up_; }
    const std::shared_ptr<rt::image>& arrow_down() const { return img_down_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_card_;
    std::shared_ptr<rt::image> img_rank_;
    std::shared_ptr<rt::image> img_up_;
    std::shared_ptr<rt::image> img_down_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::string uid_;
    std::string user_name_;
    std::uint32_t score_ = 0;
};

}  // namespace ui::popups::overtake
