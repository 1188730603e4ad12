#include "runtime/device/stored_identity.h"

#include "runtime/device/device_log.h"
#include "runtime/io/local_store.h"

namespace rt {

std::optional<std::string> load_or_make_identity(const identity_kind& in_kind) {
    local_store store(in_kind.record);
    store.load();
    const auto stored = store.get(in_kind.field);
    if (stored.is_string() && in_kind.is_valid(stored.get<std::string>())) return stored.get<std::string>();

    std::string made = in_kind.make();
    store.set(in_kind.field, made);
    // Read back at every start: it must be on disk before it is used.
    if (!store.flush() || !store.wait_written()) {
        device_log::write("cannot store the " + in_kind.field + " in the record " + in_kind.record);
        return std::nullopt;
    }
    return made;
}

}  // namespace rt
