#pragma once
// One set card of the dress room's set list: the set's name and the
// heroine in it (front or back), its level when owned, its challenge when
// not, and while raised the view toggle and, for a set not owned, the
// price button of the currency it sells for (gold once the challenge is
// met, rubies before). The worn set's card is marked.
#include <cstdint>
#include <memory>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "runtime/anim/tween.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/card/btn/btn_buy_gold.h"
#include "ui/dress_room/card/btn/btn_buy_ruby.h"
#include "ui/dress_room/card/btn_view.h"
#include "ui/dress_room/card/challenge.h"
#include "ui/dress_room/card/challenge_msg.h"
#include "ui/dress_room/card/character.h"
#include "ui/dress_room/level.h"
#include "ui/gpu/list/list_item.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/util/gpu/button.h"

namespace ui::dress_room::card {

class list;

class item : public ui::gpu::list::list_item {
public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 366;
    // The card's face; the buy buttons stand below it, seen when it rises.
    static constexpr double FACE_HEIGHT = 300;
    static constexpr double TWEEN_DURATION = 0.3;
    static constexpr double UP_POS_Y = -120;

    item(list* in_list, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // The payload is the set's index in the full-set table.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override { return refresh_using_view(false); }
    bool refresh_using_view(bool in_need_reset_view);
    bool refresh_using();
    void select(bool in_need_refresh);
    void unselect(bool in_need_refresh, bool in_is_force);
    bool buy(bool in_need_confirm_buy_gold);
    std::uint32_t full_set_index() const { return data_ ? data_->index() : 0; }
    bool enable_click_list() const;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    bool is_front() const { return is_front_; }
    const std::shared_ptr<ui::util::gpu::button>& card_button() const { return btn_card_; }
    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::image>& img_use() const { return img_use_; }
    const std::shared_ptr<ui::dress_room::level>& level_panel() const { return level_; }
    const std::shared_ptr<challenge>& challenge_panel() const { return challenge_; }
    const std::shared_ptr<challenge_msg>& challenge_bubble() const { return challenge_msg_; }
    const std::shared_ptr<btn_view>& view_button() const { return btn_view_; }
    const std::shared_ptr<btn::btn_buy_gold>& gold_button() const { return btn_buy_gold_; }
    const std::shared_ptr<btn::btn_buy_ruby>& ruby_button() const { return btn_buy_ruby_; }
    const std::shared_ptr<ui::sale_frame::sale_tag>& tag() const { return sale_tag_; }
    const std::shared_ptr<character>& figure() const { return character_; }

protected:
    void init() override;

private:
    void onClick();
    void onClickView();
    void draw_owned();
    void draw_not_owned();
    void refresh_view();
    void move_to(double in_y, bool in_at_once);

    list* list_;
    const logic::dress_room::full_set::data::full_set_data* data_ = nullptr;
    bool is_front_ = true;
    std::shared_ptr<rt::texture> tex_card_;
    std::shared_ptr<rt::texture> tex_card_equip_;
    std::shared_ptr<ui::util::gpu::button> btn_card_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::image> img_use_;
    std::shared_ptr<ui::dress_room::level> level_;
    std::shared_ptr<character> character_;
    std::shared_ptr<challenge> challenge_;
    std::shared_ptr<btn_view> btn_view_;
    std::shared_ptr<btn::btn_buy_gold> btn_buy_gold_;
    std::shared_ptr<btn::btn_buy_ruby> btn_buy_ruby_;
    std::shared_ptr<ui::sale_frame::sale_tag> sale_tag_;
    std::shared_ptr<challenge_msg> challenge_msg_;
    std::shared_ptr<rt::tween> raise_tween_ = std::make_shared<rt::tween>();
};

}  // namespace ui::dress_room::card
