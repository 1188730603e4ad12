#pragma once
// The usual end scene: a light, the gift box with the stage's first-clear
// reward, three lock tiles that block the road after a failed run, the fail
// mark beside the heroine, the decorations of the world, and the reward
// decoration, reward picture and card-shop icon that the end states and
// the story scenes stage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/reward/reward_data.h"
#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "stages/game/game_end/scene/game_end_scene.h"

namespace ui::gpu {
class decoration;
}
namespace stages::game::game_end::obj {
class fail_emotion;
class gift_box;
class obstacle;
}  // namespace stages::game::game_end::obj

namespace stages::game::game_end::scene {

class normal : public game_end_scene {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr const char* TEXTURE_LIGHT = "game_end/light";
    static constexpr double GIFT_BOX_X = 330;
    static constexpr double GIFT_BOX_Y_SUCCESS = 680;
    static constexpr double GIFT_BOX_Y_FAIL = 500;
    static constexpr double OBSTACLE_Y = 665;
    // The outer lock tiles stand this much nearer the middle than their columns.
    static constexpr double OBSTACLE_INSET = 20;
    static constexpr double REWARD_FIT_WIDTH = 100;
    static constexpr double FADE_SECONDS = 1;

    normal();
    ~normal() override;

    void show() override;
    void hide() override;
    // The decorations of that world in place of the old ones; true.
    bool set_world(std::uint32_t in_world_level);
    bool set_visible_light(bool in_is_visible);
    bool show_obstacle();
    bool show_fail_emotion(double in_hero_x, double in_hero_y);
    // Keeps the reward and picks how it shows; false for none.
    bool set_reward(std::optional<logic::reward::reward_data> in_data, bool in_is_success_result,
                    bool in_is_playing_tuto);
    // The reward picture from an image file; false for an empty path or
    // without a gift box. At (0, 0) it goes where the gift box is.
    bool show_reward(const std::string& in_path, double in_x, double in_y, bool in_need_refresh_size);
    bool show_reward_using_texture(const std::shared_ptr<rt::texture>& in_tex, double in_x, double in_y,
                                   bool in_need_refresh_size);
    bool set_visible_img_reward(bool in_is_visible, bool in_need_ani);
    // Fades the reward decoration out and removes it; false without one.
    bool hide_deco_reward();
    bool init_deco_card_shop_icon();
    bool init_deco_frog(bool in_is_success_result);
    bool init_deco_allen();
    bool init_deco_flowerpot();
    bool init_deco_flower();
    bool init_deco_tom(bool in_is_visible);
    bool init_deco_charlie();
    bool init_deco_pumpkin1();
    bool init_deco_pumpkin2();
    bool init_deco_pumpkin3();
    bool init_deco_witch();
    bool clear() override;

    const std::optional<logic::reward::reward_data>& reward_data() const { return reward_data_; }
    void set_reward_data(std::optional<logic::reward::reward_data> in_data) { reward_data_ = std::move(in_data); }
    void reset_reward_data() { reward_data_.reset(); }
    const std::vector<std::shared_ptr<obj::obstacle>>& obstacle_vec() const { return obstacle_vec_; }
    const std::shared_ptr<obj::gift_box>& gift_box() const { return gift_box_; }
    const std::shared_ptr<rt::image>& img_reward() const { return img_reward_; }
    const std::shared_ptr<ui::gpu::decoration>& deco_reward() const { return deco_reward_; }
    const std::shared_ptr<ui::gpu::decoration>& deco_card_shop_icon() const { return deco_card_shop_icon_; }
    const std::vector<std::shared_ptr<ui::gpu::decoration>>& deco_vec() const { return deco_vec_; }
    const std::shared_ptr<rt::image>& img_light() const { return img_light_; }

private:
    void init();
    void clear_world_deco();
    void remove_img_reward();
    void remove_deco_card_shop_icon();
    // Replaces the reward decoration with a new one of that skeleton.
    std::shared_ptr<ui::gpu::decoration> make_deco_reward(const std::string& in_file, const std::string& in_armature,
                                                          double in_x, double in_y, bool in_is_visible);
    void make_img_reward(const std::shared_ptr<rt::texture>& in_tex);
    std::shared_ptr<rt::tween> fade(const std::shared_ptr<rt::display_object>& in_target, double in_to);

    std::shared_ptr<rt::image> img_light_;
    std::shared_ptr<obj::gift_box> gift_box_;
    std::vector<std::shared_ptr<obj::obstacle>> obstacle_vec_;
    std::shared_ptr<obj::fail_emotion> fail_emotion_;
    std::vector<std::shared_ptr<ui::gpu::decoration>> deco_vec_;
    std::shared_ptr<ui::gpu::decoration> deco_reward_;
    std::shared_ptr<rt::image> img_reward_;
    std::shared_ptr<ui::gpu::decoration> deco_card_shop_icon_;
    std::optional<logic::reward::reward_data> reward_data_;
    double temp_img_x_ = 0;
    double temp_img_y_ = 0;
    bool temp_img_need_refresh_size_ = true;
    std::shared_ptr<rt::tween> img_reward_tween_;
    std::shared_ptr<rt::tween> deco_reward_tween_;
    std::shared_ptr<rt::tween> card_shop_icon_tween_;
    // Answers of the picture loader started before the current picture are ignored.
    rt::liveness reward_load_life_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::game_end::scene
