#pragma once
// The framed background under each panel of the option popup: the common
// atlas's "scale9/layer6" stretched to the panel's size. Holds no state.
#include <memory>

#include "runtime/display/container.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::option {

class panel_frame {
public:
    static constexpr const char* TEXTURE = "scale9/layer6";

    // Null while the common atlas or its frame is missing.
    static std::shared_ptr<util::scale9_image> make(const std::shared_ptr<rt::container>& in_parent, double in_width,
                                                    double in_height);
};

}  // namespace ui::popups::option
