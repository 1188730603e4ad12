#include "logic/help/save_data.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/help/help_manager.h"
#include "logic/util/decimal_key.h"

namespace logic::help {

bool save_data::save() {
    // The positions are new keys each: the object is built in one pass, not
    // member by member (each of which looks its key up among those before).
    const std::vector<help_type>& seen = help_manager::getInstance().data();
    std::vector<std::pair<const std::string, json>> members;
    members.reserve(seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) members.emplace_back(std::to_string(i), to_number(seen[i]));
    return write_object(json(json::object_t(members.begin(), members.end())));
}

bool save_data::load() {
    // Taken in list order whatever the keys' order, so the list comes back
    // as it was saved: a store of many keys (one an old hostile answer left)
    // parses into a sorted map in a blink, not key by key in stored order.
    const std::optional<nlohmann::json> object = read_object_as<nlohmann::json>();
    if (!object) return false;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> stored;
    for (const auto& [name, value] : object->items()) {
        const std::optional<std::uint64_t> position = util::decimal_key<std::uint64_t>(name);
        if (!position || !value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > static_cast<std::int64_t>(UINT32_MAX))
            continue;
        stored.emplace_back(*position, static_cast<std::uint32_t>(value.get<std::int64_t>()));
    }
    std::sort(stored.begin(), stored.end());
    // Only the game's types, each once, however many the store holds.
    help_manager& helps = help_manager::getInstance();
    for (const auto& [position, type] : stored)
        if (help_enum::is_known(help_type{type})) helps.push_data(help_type{type}, false, false);
    return true;
}

}  // namespace logic::help
