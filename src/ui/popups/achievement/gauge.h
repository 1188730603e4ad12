#pragma once
// A row's progress: the bar "achieve/gauge" over "achieve/gauge_bg",
// cropped to current / target (held to 0..1), with "{0}/{1}" over it.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace ui::popups::achievement {

class gauge : public rt::container {
public:
    explicit gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool set_info(std::int64_t in_current, std::int64_t in_target);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    double ratio() const { return bar_ ? bar_->ratio() : 0; }
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::gauge_image> bar_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::achievement
