#include "logic/help/itutorial_manager.h"

#include <utility>

#include "common_lib/owner/owners.h"

namespace logic::help {

namespace {
struct port_tag {};
}  // namespace

// The engine is given once for every player, so the application keeps it.
itutorial_manager* itutorial_manager::get() {
    const getter_fn& getter = common_lib::owner::value_in<getter_fn, port_tag>(common_lib::owner::application());
    return getter ? &getter() : nullptr;
}

void itutorial_manager::set(getter_fn in_getter) {
    common_lib::owner::value_in<getter_fn, port_tag>(common_lib::owner::application()) = std::move(in_getter);
}

bool is_tutorial_playing(std::uint32_t in_type) {
    const itutorial_manager* port = itutorial_manager::get();
    return port && port->is_playing(in_type);
}

}  // namespace logic::help
