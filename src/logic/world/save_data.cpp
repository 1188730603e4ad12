#include "logic/world/save_data.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "logic/world/info/world_info_manager.h"

namespace logic::world {

namespace {

// A member name that is a world index; none for any other name.
std::optional<std::uint32_t> index_of(const std::string& in_name) {
    std::uint32_t value = 0;
    const char* end = in_name.data() + in_name.size();
    const auto [ptr, ec] = std::from_chars(in_name.data(), end, value);
    if (std::errc() != ec || end != ptr) return std::nullopt;
    return value;
}

}  // namespace

save_data& save_data::getInstance() {
    static save_data instance;
    return instance;
}

bool save_data::save() {
    json records = json::object();
    for (const auto& [index, record] : info::world_info_manager::getInstance().data())
        records[std::to_string(index)] = record.save();
    json object = json::object();
    object[KEY_INFO] = std::move(records);
    return write_object(object);
}

bool save_data::load() {
    const std::optional<json> object = read_object();
    if (!object || !object->contains(KEY_INFO) || !(*object)[KEY_INFO].is_object()) return false;
    info::world_info_manager& worlds = info::world_info_manager::getInstance();
    for (const auto& [name, value] : (*object)[KEY_INFO].items()) {
        const std::optional<std::uint32_t> index = index_of(name);
        if (!index || value.is_null()) continue;
        worlds.get_data(*index)->load(value);
    }
    return true;
}

}  // namespace logic::world
