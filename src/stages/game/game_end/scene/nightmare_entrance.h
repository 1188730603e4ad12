#pragma once
// The entrance to the nightmare, the end scene of world 6's way there:
// its picture with Jack and Richard, who talks in two bubbles. Until the
// picture has arrived the scene is empty and its figures do not exist.
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "stages/game/game_end/scene/game_end_scene.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::scene {

class richard_talk_left;
class richard_talk_right;

class nightmare_entrance : public game_end_scene {
public:
    static constexpr const char* PICTURE = "field/nightmare/nightmare.png";
    static constexpr double JACK_X = 380;
    static constexpr double JACK_Y = 230;
    static constexpr double RICHARD_X = 470;
    static constexpr double RICHARD_Y = 130;

    nightmare_entrance();
    ~nightmare_entrance() override;

    void show() override;
    void hide() override;
    // Both bubbles together; false before they are made.
    bool set_visible_talk(bool in_is_visible);
    // Each text into its bubble when that bubble exists; true.
    bool set_talk(const std::string& in_str_left, const std::string& in_str_right);
    bool clear() override;

    const std::shared_ptr<rt::image>& img_nightmare() const { return img_nightmare_; }
    const std::shared_ptr<ui::gpu::decoration>& jack() const { return jack_; }
    const std::shared_ptr<ui::gpu::decoration>& richard() const { return richard_; }
    const std::shared_ptr<richard_talk_left>& talk_left() const { return richard_talk_left_; }
    const std::shared_ptr<richard_talk_right>& talk_right() const { return richard_talk_right_; }

private:
    void on_picture(const rt::bitmap& in_bitmap);

    std::shared_ptr<rt::image> img_nightmare_;
    std::shared_ptr<ui::gpu::decoration> jack_;
    std::shared_ptr<ui::gpu::decoration> richard_;
    std::shared_ptr<richard_talk_left> richard_talk_left_;
    std::shared_ptr<richard_talk_right> richard_talk_right_;
    rt::liveness life_;
};

}  // namespace stages::game::game_end::scene
