#include "tutorial/logic/tutorial_entries.h"

#include <memory>

#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/intro/type_intro.h"
#include "tutorial/logic/type/type_item_guide.h"
#include "tutorial/logic/type/world1/type_world1_end.h"
#include "tutorial/logic/type/world1/type_world1_start.h"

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
    add<type::intro::type_intro>(tutorial_enum::TYPE_INTRO);
    add<type::world1::type_world1_start>(tutorial_enum::TYPE_WORLD1_START);
    add<type::world1::type_world1_end>(tutorial_enum::TYPE_WORLD1_END);
    add<type::type_item_guide>(tutorial_enum::TYPE_ITEM_GUIDE);
}

}  // namespace tutorial::logic
