#pragma once
// The strip of label words under the bottom icons: achievements, cards,
// mail and options.
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::world::hud {

class menu_str : public rt::container {
public:
    static constexpr double MENU_STR_HEIGHT = 40;
    static constexpr double MENU_STR_HEIGHT_OFFSET = 30;

    menu_str();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::vector<std::shared_ptr<rt::image>>& labels() const { return labels_; }

private:
    std::vector<std::shared_ptr<rt::image>> labels_;
};

}  // namespace stages::world::hud
