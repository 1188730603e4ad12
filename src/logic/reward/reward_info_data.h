#pragma once
// How a reward type that is no booster item is shown: its name (texts
// already looked up) and its icon. Made only by reward_info_manager; never
// changed.
#include <cstdint>
#include <string>
#include <utility>

namespace logic::reward {

class reward_info_data {
public:
    reward_info_data(std::uint32_t in_type, std::string in_name, std::string in_name_ticket_shop,
                     std::string in_filename)
        : type_(in_type),
          name_(std::move(in_name)),
          name_ticket_shop_(std::move(in_name_ticket_shop)),
          filename_(std::move(in_filename)) {}

    std::uint32_t type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& name_ticket_shop() const { return name_ticket_shop_; }
    // The icon's file name, without folder and extension.
    const std::string& filename() const { return filename_; }

private:
    std::uint32_t type_;
    std::string name_;
    std::string name_ticket_shop_;
    std::string filename_;
};

}  // namespace logic::reward
