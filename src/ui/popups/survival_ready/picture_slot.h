#pragma once
// A picture the lobby's panels load by address (league badges, reward
// icons): drawn at a fixed size once its file has come, replaced by a later
// load, left as it was when a load fails. The file loader keeps nothing of
// it, and a load that completes after clear is dropped.
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::popups::survival_ready {

class picture_slot : public rt::container {
public:
    picture_slot(double in_width, double in_height);

    // An empty address loads nothing. True when a load started.
    bool load(const std::string& in_url);
    void clear();

    // Null until a picture has come.
    const std::shared_ptr<rt::image>& picture() const { return img_; }

private:
    double width_;
    double height_;
    std::shared_ptr<rt::image> img_;
    rt::liveness alive_;
};

}  // namespace ui::popups::survival_ready
