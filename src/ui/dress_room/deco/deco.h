#pragma once
// The room's furnishing switcher: shows one costume set's furnishing,
// cross-fading from the one shown before.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "ui/dress_room/deco/deco_factory.h"

namespace ui::dress_room::deco {

class deco : public rt::container {
public:
    deco();

    // Switches to the set's furnishing; false for the set already asked
    // for or a set without one (which hides the switcher).
    bool set_info(std::uint32_t in_full_set_index);
    void show();
    void hide();
    // Clears every furnishing; the switcher is not used afterwards. True.
    bool clear();

    std::int32_t current_full_set_index() const { return current_full_set_index_; }
    const std::shared_ptr<deco_abstract>& current_deco() const { return current_deco_; }

private:
    std::unique_ptr<deco_factory> factory_;
    std::int32_t current_full_set_index_ = -1;
    std::shared_ptr<deco_abstract> current_deco_;
};

}  // namespace ui::dress_room::deco
