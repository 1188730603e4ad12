#pragma once
// The names and icons of rewards. Booster items are shown as the item
// table shows them; the other types that can be shown have a record here,
// made on first use with the texts of the language in force then (so not
// before the language file has loaded). Types without either have no name
// and no icon: "" in both.
#include <cstdint>
#include <map>
#include <string>

#include "logic/reward/reward_info_data.h"

namespace logic::reward {

class reward_info_manager {
    struct guard {};

public:
    // Where the icons of the non-item rewards lie, below the images folder.
    static constexpr const char* ICON_FOLDER = "overview_img/reward/";
    static constexpr const char* ICON_EXTENSION = ".png";

    explicit reward_info_manager(guard);
    reward_info_manager(const reward_info_manager&) = delete;
    reward_info_manager& operator=(const reward_info_manager&) = delete;

    static reward_info_manager& getInstance();

    // Null for a type without a record (every item type among them).
    const reward_info_data* get_info(std::uint32_t in_type) const;
    std::string get_name(std::uint32_t in_type) const;
    std::string get_name_ticket_shop(std::uint32_t in_type) const;
    // The icon's path in the cache directory.
    std::string get_file_path(std::uint32_t in_type) const;
    // "Opens after stage N", N the lowest stage whose first clear pays the
    // type; "" when no stage pays it.
    std::string get_enable_after_cler_stage_str(std::uint32_t in_type) const;

private:
    void add(std::uint32_t in_type, std::int32_t in_name_id, const std::string& in_filename);

    std::map<std::uint32_t, reward_info_data> data_;
};

}  // namespace logic::reward
