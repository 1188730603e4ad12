#pragma once
// One picture a costume piece puts on the heroine's skeleton: the bone it
// goes on and the texture's name within that bone's folder.
#include <cstdint>
#include <string>
#include <utility>

namespace logic::dress_room {

class dress_room_texture_data {
public:
    dress_room_texture_data(std::uint32_t in_bone_type, std::string in_texture_name)
        : bone_type_(in_bone_type), texture_name_(std::move(in_texture_name)) {}

    std::uint32_t bone_type() const { return bone_type_; }
    const std::string& texture_name() const { return texture_name_; }

private:
    std::uint32_t bone_type_;
    std::string texture_name_;
};

}  // namespace logic::dress_room
