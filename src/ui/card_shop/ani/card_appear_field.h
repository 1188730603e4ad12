#pragma once
// The card shop's reveal field: a circle on a night meadow with the
// heroine, a frog and the card waiting in its normal or rare look (or the
// compose swirl for a reinforced or composed card). A reveal hides the
// shop's controls, the frog jumps at 0.5 s with the pick sound while the
// backdrop fades to 10 % over 1 s, and at 2.5 s the pick popup opens (a
// failed reinforcement shows its message and the reinforce popup again
// instead). The steps run on the field's own timers, so a field that is
// gone takes them with it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/gpu/decoration.h"

namespace ui::figure {
class overview_character_front_gpu;
}

namespace ui::card_shop::ani {

class card_appear_field : public rt::container {
public:
    static constexpr double Y = 302;
    static constexpr double STEP1_MS = 500;
    static constexpr double FADE_SECONDS = 1;
    static constexpr double STEP3_MS = 1000;
    static constexpr double FADED_ALPHA = 0.1;
    static constexpr double HIDE_SECONDS = 0.2;
    static constexpr const char* CARD_FILE = "skeleton_anim/card_shop/card_shop_card";
    static constexpr const char* CARD_ARMATURE = "card_shop_card";
    static constexpr const char* FROG_FILE = "skeleton_anim/card_shop/card_shop_frog";
    static constexpr const char* FROG_ARMATURE = "card_shop_frog";
    static constexpr const char* COMPOSE_FILE = "skeleton_anim/card_shop/card_shop_compose";
    static constexpr const char* COMPOSE_ARMATURE = "card_shop_compose";

    // Hides the shop's card layer and bottom bar for the reveal.
    using hide_ui_fn = std::function<void()>;
    explicit card_appear_field(hide_ui_fn in_hide_ui);
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void init_character();
    void clear_character();
    // False for index -1.
    bool start_directing(std::int32_t in_index, std::int32_t in_pick_type, bool in_need_hide_shop);
    // The card-shop lesson's opening: the field with the heroine fading in.
    bool start_tuto();
    void show_for_type(std::int32_t in_pick_type);
    void hide();
    void on_hide();
    void clear();

    std::int32_t pick_index() const { return pick_index_; }
    std::int32_t pick_type() const { return pick_type_; }
    bool is_rare_face() const { return is_rare_face_; }
    const std::shared_ptr<rt::image>& background() const { return img_bg_; }
    const std::shared_ptr<gpu::decoration>& card() const { return card_; }
    const std::shared_ptr<gpu::decoration>& compose() const { return compose_; }
    const std::shared_ptr<gpu::decoration>& frog() const { return frog_; }
    const std::shared_ptr<figure::overview_character_front_gpu>& heroine() const { return heroine_; }

private:
    void step2();
    void step3();
    void set_card_face(bool in_is_rare);

    hide_ui_fn hide_ui_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_circle_;
    std::array<std::shared_ptr<gpu::decoration>, 3> stars_;
    std::shared_ptr<gpu::decoration> card_;
    std::shared_ptr<gpu::decoration> compose_;
    std::shared_ptr<gpu::decoration> frog_;
    std::shared_ptr<figure::overview_character_front_gpu> heroine_;
    std::int32_t pick_index_ = -1;
    std::int32_t pick_type_ = -1;
    bool need_hide_shop_ = false;
    bool is_rare_face_ = false;
    rt::timer_handle step_timer_;
    std::shared_ptr<rt::tween> bg_fade_;
    std::shared_ptr<rt::tween> field_fade_;
    std::shared_ptr<rt::tween> heroine_fade_;
    rt::subscription frog_done_;
    rt::subscription card_loaded_;
};

}  // namespace ui::card_shop::ani
