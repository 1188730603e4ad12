#include "tutorial/logic/tutorial_entries.h"

#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_manager.h"

namespace tutorial::logic {

void tutorial_entries::install() {
    ::logic::help::itutorial_manager::set(
        []() -> ::logic::help::itutorial_manager& { return tutorial_manager::getInstance(); });
    ::logic::help::help_manager::set_tutorial_check([] { return tutorial_manager::getInstance().is_playing(); });
}

}  // namespace tutorial::logic
