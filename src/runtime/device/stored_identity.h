#pragma once
// An identity made once and kept in a record of the storage directory, so
// it reads the same on every later call and every later start: the device
// id, the store's user id. A stored value that does not have the identity's
// form is replaced by a new one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct identity_kind {
    std::string record;  // the local store record holding it
    std::string field;
    std::function<std::string()> make;
    std::function<bool(std::string_view)> is_valid;
};

// The stored identity, or a new one stored now. Empty when a new one could
// not be stored: an identity that would change on the next start is no
// identity.
std::optional<std::string> load_or_make_identity(const identity_kind& in_kind);

}  // namespace rt
