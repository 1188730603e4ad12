#include "tutorial/logic/type/type_item_guide.h"

#include <array>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/item_guide.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace tutorial::logic::type {

namespace {

using namespace words;
using ::ui::popup::gpu::popup_enums;
using ::ui::popup::gpu::popup_manager;

// Step | Shows | Mask | Raises | Advances by. Step 0's slot (the guide, the
// open rectangle of the mask, the help of a booster from the stock) comes
// from the start record (on_row); step 1 ends the guide and resumes the run
// (set_step_by_code).
const std::array<step_row, 1> ROWS{{
    {type_item_guide::STEP_START, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
}};

// Each slot's open rectangle: its left, its top above the screen's foot,
// its size.
struct opening {
    double x, rise, width, height;
};
constexpr opening LEFT{190, 160, 110, 140};
constexpr opening RIGHT{460, 160, 100, 140};
constexpr opening MIDDLE{330, 170, 100, 160};

}  // namespace

type_item_guide::type_item_guide(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_ITEM_GUIDE, in_tutorial, STEP_END, ROWS) {}

type_item_guide::rect type_item_guide::open_rect(std::uint32_t in_location) {
    using ui::tools::item_guide;
    const opening& slot = item_guide::LOCATION_LEFT == in_location    ? LEFT
                          : item_guide::LOCATION_RIGHT == in_location ? RIGHT
                                                                      : MIDDLE;
    return {slot.x, ::logic::enums::HEIGHT - slot.rise, slot.width, slot.height};
}

bool type_item_guide::set_step(std::uint32_t in_step, const rt::payload& in_data) {
    if (info_.has("item_index")) return table_script::set_step(in_step, in_data);
    // Ending clears this script (and resumes the run): nothing of it is
    // touched afterwards.
    if (tutorial_ && tutorial_->tuto_mgr()) tutorial_->tuto_mgr()->end();
    return false;
}

void type_item_guide::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_START != in_row.step) return;
    const auto location = static_cast<std::uint32_t>(info_["location_index"].as_uint(0));
    if (tutorial_->item_guide()) tutorial_->item_guide()->show(location);
    // Only the guided slot's button can be touched.
    const rect open = open_rect(location);
    tutorial_->mask().set_info(open.x, open.y, open.width, open.height, MASK_ALPHA);
    if (!info_["is_free"].as_bool(false))
        popup_manager::getInstance().show(popup_enums::POPUP_HELP_ITEM_FIRST,
                                          rt::payload(info_["item_index"].as_uint(::logic::item::item_enum::ITEM_NONE)));
}

bool type_item_guide::set_step_by_code(std::uint32_t in_step, const rt::payload&) {
    if (STEP_GAME_RESUME != in_step || !tutorial_ || !tutorial_->tuto_mgr()) return false;
    popup_manager::getInstance().hide(popup_enums::POPUP_HELP_ITEM_FIRST);
    // Ending clears this script, which resumes the run: nothing of it is
    // touched afterwards.
    tutorial_->tuto_mgr()->end();
    return true;
}

bool type_item_guide::clear() {
    if (!resumed_) {
        resumed_ = true;
        ::logic::game::game_bus::dispatch_event(::logic::game::game_enum::EVENT_RESUME);
    }
    return table_script::clear();
}

}  // namespace tutorial::logic::type
