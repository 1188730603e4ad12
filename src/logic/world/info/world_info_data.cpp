#include "logic/world/info/world_info_data.h"

#include "logic/table/row_reader.h"
#include "logic/world/save_data.h"

namespace logic::world::info {

void world_info_data::set_level(std::int32_t in_level) {
    level_ = in_level;
    keep_first_world_open();
}

void world_info_data::set_did_unlock(bool in_did_unlock) {
    did_unlock_ = in_did_unlock;
    keep_first_world_open();
}

void world_info_data::set_star(std::uint32_t in_star) {
    star_ = in_star;
    save_data::getInstance().save();
}

void world_info_data::reset() {
    did_unlock_ = false;
    star_ = 0;
    keep_first_world_open();
}

rt::json_value world_info_data::save() const {
    rt::json_value object = rt::json_value::object();
    object[KEY_DID_UNLOCK] = did_unlock_;
    object[KEY_STAR] = star_;
    return object;
}

bool world_info_data::load(const rt::json_value& in_object) {
    if (in_object.is_null()) return false;
    did_unlock_ = table::row_reader::read_flag(in_object, KEY_DID_UNLOCK);
    star_ = table::row_reader::read_uint(in_object, KEY_STAR);
    return true;
}

void world_info_data::keep_first_world_open() {
    if (FIRST_LEVEL == level_) did_unlock_ = true;
}

}  // namespace logic::world::info
