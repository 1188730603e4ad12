#pragma once
// What a ranking row of the world map, of the survival lobby and of the
// survival strip share: the rank, the face, the name, the score and the
// row's end of buttons (the house button, then the heart and the
// add-friend button on one spot). Each row lays out its texts itself and
// takes the face and the buttons only if it shows them; this base fills
// and disposes what it has.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/ranking/btn_add_friend.h"
#include "ui/ranking/btn_heart.h"
#include "ui/ranking/btn_home.h"
#include "ui/user_pic/user_pic.h"

namespace ui::ranking {

class row : public ui::gpu::list::list_item {
public:
    using list_item::list_item;

    const std::shared_ptr<rt::image>& bg() const { return img_bg_; }
    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<ui::user_pic::user_pic>& face() const { return pic_; }
    const std::shared_ptr<btn_home>& home_button() const { return btn_home_; }
    const std::shared_ptr<btn_heart>& heart_button() const { return btn_heart_; }
    const std::shared_ptr<btn_add_friend>& add_friend_button() const { return btn_add_friend_; }

protected:
    // The face at (x, y) and the buttons, hidden, at the end of a row of
    // the size given; on layer_.
    void init_face(double in_x, double in_y);
    void init_buttons(double in_width, double in_height);
    // "-" for a rank of 0.
    void show_rank(std::int64_t in_rank);
    // The score as the server's unsigned 32-bit number; none for 0.
    void show_score(double in_score);
    // The player's name cut to the shown length; the word for no nickname
    // when the row has none.
    void show_name(const std::string& in_name, const std::string& in_uid);
    // The face of the costume set; the last one stays for a set without one.
    void show_face(std::int64_t in_full_set_index);
    // Disposes every shared part and the layer.
    bool clear_parts();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<btn_home> btn_home_;
    std::shared_ptr<btn_heart> btn_heart_;
    std::shared_ptr<btn_add_friend> btn_add_friend_;
};

}  // namespace ui::ranking
