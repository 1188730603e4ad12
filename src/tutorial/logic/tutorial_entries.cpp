#include "tutorial/logic/tutorial_entries.h"

#include <memory>

#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_item_guide.h"

namespace tutorial::logic {

void tutorial_entries::install() {
    ::logic::help::itutorial_manager::set(
        []() -> ::logic::help::itutorial_manager& { return tutorial_manager::getInstance(); });
    ::logic::help::help_manager::set_tutorial_check([] { return tutorial_manager::getInstance().is_playing(); });
    tutorial_manager::add_script(tutorial_enum::TYPE_ITEM_GUIDE, [](ui::tutorial& in_tutorial) {
        return std::make_unique<type::type_item_guide>(in_tutorial);
    });
}

}  // namespace tutorial::logic
