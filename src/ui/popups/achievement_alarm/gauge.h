#pragma once
// The alarm's progress: the bar "gauge" over "gauge_bg", cropped to the
// share reached; "{0}/{1}" on the bar (the value held to the target) and
// "{0}% {1}" under it (the share in whole percent, a half rounding up).
#include <memory>
#include <string>

#include "logic/achievement/achievement_info_data.h"
#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace ui::popups::achievement_alarm {

class gauge : public rt::container {
public:
    explicit gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // False for none.
    bool set_info(const logic::achievement::achievement_info_data* in_info);

    // The share in whole percent, a half rounding up, held to 0..100.
    static int percent_of(double in_current, double in_target);

    double ratio() const { return bar_ ? bar_->ratio() : 0; }
    const std::shared_ptr<rt::text_field>& progress_text() const { return txt_progress_; }
    const std::shared_ptr<rt::text_field>& percent_text() const { return txt_percent_; }

private:
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::gauge_image> bar_;
    std::shared_ptr<rt::text_field> txt_progress_;
    std::shared_ptr<rt::text_field> txt_percent_;
};

}  // namespace ui::popups::achievement_alarm
