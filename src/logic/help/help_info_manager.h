#pragma once
// The built-in table of help entries, one for every help type that opens
// the help popup. Texts are looked up in the language table when the table
// is first asked for, which is after the language table has loaded.
#include <cstdint>
#include <map>
#include <string>

#include "logic/help/help_enum.h"
#include "logic/help/help_info.h"

namespace logic::help {

class help_info_manager {
    struct guard {};

public:
    // Where the overview pictures lie, below the images folder.
    static constexpr const char* OVERVIEW_FOLDER = "popups/help/img/";
    static constexpr const char* OVERVIEW_EXTENSION = ".jpg";

    explicit help_info_manager(guard);
    help_info_manager(const help_info_manager&) = delete;
    help_info_manager& operator=(const help_info_manager&) = delete;

    static help_info_manager& getInstance();

    // Null for a type without an entry.
    const help_info* get_data(help_type in_type) const;

private:
    void add(help_type in_type, std::int32_t in_title_id, std::int32_t in_desc_id, const std::string& in_picture,
             help_icon_type in_icon_type, std::uint32_t in_icon_index);

    std::map<std::uint32_t, help_info> data_;
};

}  // namespace logic::help
