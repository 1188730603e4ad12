#pragma once
// The base of the room screens: the heroine's room hangs on four chains
// under a title, a cook walks on its roof beside the lock-killer, a light
// shines behind the heroine, one costume set's furnishing fills the room
// and the heroine walks to and fro with her talk bubble; a close button
// sits at the top right. The room drops in from above and leaves upwards.
// A subclass loads its atlas (which holds the background) in init(), calls
// the building steps it needs in init_contents(), the character last of the
// room's elements, and ends with complete_init().
#include <memory>

#include "ui/dress_room/character.h"
#include "ui/dress_room/deco/deco.h"
#include "ui/dress_room/roof_cook.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::dress_room {

class base_room : public popup::gpu::popup {
public:
    static constexpr double TWEEN_DURATION = 0.8;
    static constexpr double CHARACTER_X = 90;
    static constexpr double CHARACTER_Y = 316;
    // The roof between the room's top and the title, where the cook walks.
    static constexpr double ROOF_HEIGHT = 112;
    static constexpr double STAT_POP_DURATION = 0.3;
    // The title plate: the dress room's carries its word; a screen that
    // puts something else on the plate takes the plain one.
    static constexpr const char* TITLE_PLATE = "etc/title";
    static constexpr const char* TITLE_PLATE_PLAIN = "etc/title_plain";

    base_room(bool in_need_bg, bool in_use_tween, double in_bg_alpha = 0.5);
    ~base_room() override;

    bool clear() override;
    const std::shared_ptr<rt::image>& title_plate() const { return img_title_; }

    const std::shared_ptr<ui::dress_room::character>& room_character() const { return character_; }
    const std::shared_ptr<ui::dress_room::roof_cook>& room_cook() const { return roof_cook_; }
    const std::shared_ptr<deco::deco>& room_deco() const { return deco_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init_roof_deco();
    void init_chain();
    void init_bg();
    void init_img(const char* in_plate = TITLE_PLATE);
    void init_deco();
    void init_light();
    void init_btn_close();
    void init_character(const std::shared_ptr<rt::texture>& in_tex_write, const std::shared_ptr<rt::texture>& in_tex_heart,
                        bool in_is_use_crown);

    bool init_tween() override;
    bool set_group_rect() override;
    bool is_inside(double in_x, double in_y) const override;
    // Where the content group stands: centred with these offsets.
    virtual double group_offset_x() const { return -80; }
    virtual double group_offset_y() const;

    virtual void onClickClose();
    // Once the room has dropped in: the stat panel pops in, then the
    // heroine's bubble.
    void pop_in_stat(const std::shared_ptr<rt::display_object>& in_stat);
    bool show_deco_ui();
    bool hide_deco_ui();
    virtual void add_event();
    virtual void remove_event();

    // The title and the roof under it: all that stands above the room.
    double title_height() const;

    std::shared_ptr<ui::dress_room::roof_cook> roof_cook_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<deco::deco> deco_;
    std::shared_ptr<ui::dress_room::character> character_;

private:
    std::shared_ptr<rt::image> img_chain_left1_;
    std::shared_ptr<rt::image> img_chain_left2_;
    std::shared_ptr<rt::image> img_chain_right1_;
    std::shared_ptr<rt::image> img_chain_right2_;
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<ui::gpu::decoration> deco_lock_killer_;
    std::shared_ptr<ui::gpu::decoration> deco_light_;
};

}  // namespace ui::dress_room
