#pragma once
// The mark beside the league badge that says the player's top percentage
// would move them up or down a league: the plate and one centred label.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::survival_ready {

class promotion_candidate : public rt::container {
public:
    static constexpr double TEXT_SIZE = 20;

    explicit promotion_candidate(const std::shared_ptr<rt::texture>& in_plate);

    bool set_up();
    bool set_down();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();
    const std::string& label() const;

private:
    std::shared_ptr<rt::image> img_plate_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::survival_ready
