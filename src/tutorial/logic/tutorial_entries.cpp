#include "tutorial/logic/tutorial_entries.h"

#include <memory>

#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_drag_mode.h"
#include "tutorial/logic/type/type_item_guide.h"
#include "tutorial/logic/type/type_move_count.h"
#include "tutorial/logic/type/world1/type_world1_end.h"
#include "tutorial/logic/type/world1/type_world1_start.h"
#include "tutorial/logic/type/world3/type_world3_end_result.h"
#include "tutorial/logic/type/world3/type_world3_start.h"
#include "tutorial/logic/type/world5/type_world5_start.h"

namespace tutorial::logic {

namespace {
template <class T>
void add(std::uint32_t in_type) {
    tutorial_manager::add_script(in_type, [](ui::tutorial& in_tutorial) { return std::make_unique<T>(in_tutorial); });
}
}  // namespace

void tutorial_entries::install() {
    ::logic::help::itutorial_manager::set(
        []() -> ::logic::help::itutorial_manager& { return tutorial_manager::getInstance(); });
    ::logic::help::help_manager::set_tutorial_check([] { return tutorial_manager::getInstance().is_playing(); });
    add<type::world1::type_world1_start>(tutorial_enum::TYPE_WORLD1_START);
    add<type::world1::type_world1_end>(tutorial_enum::TYPE_WORLD1_END);
    add<type::type_item_guide>(tutorial_enum::TYPE_ITEM_GUIDE);
    add<type::type_drag_mode>(tutorial_enum::TYPE_DRAG_MODE);
    add<type::type_move_count>(tutorial_enum::TYPE_MOVE_COUNT);
    add<type::world3::type_world3_start>(tutorial_enum::TYPE_WORLD3_START);
    add<type::world3::type_world3_end_result>(tutorial_enum::TYPE_WORLD3_END_RESULT);
    add<type::world5::type_world5_start>(tutorial_enum::TYPE_WORLD5_START);
}

}  // namespace tutorial::logic
