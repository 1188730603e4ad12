#include "logic/stage_data/save_data.h"

#include <charconv>
#include <cstdint>

#include "logic/stage_data/info/stage_info_manager.h"

namespace logic::stage_data {

save_data& save_data::getInstance() {
    static save_data instance;
    return instance;
}

bool save_data::save() {
    json info = json::object();
    for (const auto& [index, record] : info::stage_info_manager::getInstance().data())
        if (record->has_result()) info[std::to_string(index)] = record->save();
    json object = json::object();
    object[KEY_INFO] = std::move(info);
    return write_object(object);
}

bool save_data::load() {
    const std::optional<json> object = read_object();
    if (!object) return false;
    auto info = object->find(KEY_INFO);
    if (object->end() == info || !info->is_object()) return true;
    for (const auto& [key, value] : info->items()) {
        std::uint32_t index = 0;
        auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (std::errc() != ec || key.data() + key.size() != ptr || value.is_null()) continue;
        info::stage_info_manager::getInstance().get_data(index)->load(value);
    }
    return true;
}

}  // namespace logic::stage_data
