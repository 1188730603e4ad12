#pragma once
// The success form's buttons: next (pulsing while shown), retry (which can
// be disabled) and share with its bubble. Their art is stored at half size
// and shown at double.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/text_button.h"

namespace stages::game::result::success {

// A text button on a form picture; the base of the three.
class result_button : public rt::container {
public:
    result_button(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click, int in_text_id);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();
    const std::shared_ptr<ui::util::gpu::text_button>& btn() const { return btn_; }

protected:
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    std::function<void()> on_click_;
};

class btn_next : public result_button {
public:
    btn_next(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click, double in_x, double in_y);
    ~btn_next() override;
    // Starts the pulse about the button's centre.
    void start_pulse();
    // Stops the pulse, back to its place and scale; invisible.
    void hide();
    bool clear();
    bool is_pulsing() const { return pulse_ && pulse_->is_playing(); }

private:
    std::unique_ptr<ui::tween::tween_scale_repeat> pulse_;
    double origin_x_, origin_y_;
};

class btn_retry : public result_button {
public:
    btn_retry(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click);
    void set_enabled(bool in_enabled);
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

class btn_share : public result_button {
public:
    btn_share(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click);
    bool clear();
    double width() const { return btn_ ? btn_->width() : 0; }
    double height() const { return btn_ ? btn_->height() : 0; }

private:
    std::shared_ptr<rt::image> img_bubble_;
};

}  // namespace stages::game::result::success
