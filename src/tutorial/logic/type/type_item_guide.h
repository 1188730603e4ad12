#pragma once
// The item guide: while the heroine is blocked, the run holds still and the
// overlay points at one booster of the item bar the player may not know
// yet, darkening all but its slot; a booster from the stock also gets its
// first-use help. Using the booster or closing the help ends the guide, and
// the run goes on. It is started by the struggle with {item_index,
// location_index, is_free}; whatever ends it, the run is resumed.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type {

class type_item_guide : public table_script {
public:
    static constexpr std::uint32_t STEP_START = 0;
    static constexpr std::uint32_t STEP_GAME_RESUME = 1;
    static constexpr std::uint32_t STEP_END = 2;
    static constexpr double MASK_ALPHA = 0.5;

    explicit type_item_guide(ui::tutorial& in_tutorial);

    // Without a start record the guide ends at once (the run resumes) and
    // no step shows.
    bool set_step(std::uint32_t in_step, const rt::payload& in_data) override;
    // The run is let go here, so a guide that ends any way (its last step,
    // an atlas that cannot be read, no start record) never leaves it held.
    bool clear() override;

    // The part of the screen left open over a slot of the item bar (as
    // the item guide tool numbers them), in design units.
    struct rect {
        double x, y, width, height;
    };
    static rect open_rect(std::uint32_t in_location);

protected:
    bool set_step_by_code(std::uint32_t in_step, const rt::payload& in_data) override;
    void on_row(const step_row& in_row, const rt::payload& in_data) override;

private:
    bool resumed_ = false;
};

}  // namespace tutorial::logic::type
