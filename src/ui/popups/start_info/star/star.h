#pragma once
// One star of a star row: empty, full, or landing (it drops in from far
// above its place, then glows). It builds its two pictures when it first
// joins the display tree; its row is there before it is set.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::start_info::star {

class star_group;

class star : public rt::container {
public:
    static constexpr double LAND_START_SCALE = 15;
    static constexpr double LAND_SECONDS = 0.3;
    static constexpr double GLOW_END_SCALE = 3;
    static constexpr double GLOW_SECONDS = 1.5;

    // The glow is a pale light of the star; without one the full picture glows.
    star(std::weak_ptr<star_group> in_owner, std::shared_ptr<rt::texture> in_texture,
         std::shared_ptr<rt::texture> in_texture_empty, std::shared_ptr<rt::texture> in_texture_glow = nullptr);
    ~star() override;

    // Empty texture, no glow, no touches; true when the texture changed.
    bool set_empty();
    // Full texture and touches; with in_need_ani the landing plays first.
    bool set_normal(bool in_need_ani);
    bool clear();

    bool is_landing() const { return tween_scale_.is_playing(); }
    const std::shared_ptr<rt::image>& img_star() const { return img_star_; }
    const std::shared_ptr<rt::image>& img_glow() const { return img_star2_; }

private:
    void init();
    void stop_tweens();
    void on_landed();

    std::weak_ptr<star_group> owner_;
    std::shared_ptr<rt::texture> texture_;
    std::shared_ptr<rt::texture> texture_empty_;
    std::shared_ptr<rt::texture> texture_glow_;
    double star_width_ = 0;
    double star_height_ = 0;
    std::shared_ptr<rt::image> img_star_;
    std::shared_ptr<rt::image> img_star2_;
    ui::tween::tween_scale tween_scale_;
    std::shared_ptr<rt::tween> glow_tween_;
    rt::subscription added_listener_;
};

}  // namespace ui::popups::start_info::star
