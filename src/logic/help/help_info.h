#pragma once
// One entry of the help popup: its title and description (texts already
// looked up), the overview picture shown in the middle and the small icon
// beside the description. Made only by help_info_manager; never changed.
#include <cstdint>
#include <string>

#include "logic/help/help_enum.h"

namespace logic::help {

class help_info {
public:
    help_info(std::string in_title, std::string in_desc, std::string in_overview_filename,
              help_icon_type in_icon_type, std::uint32_t in_icon_index)
        : title_(std::move(in_title)),
          desc_(std::move(in_desc)),
          overview_filename_(std::move(in_overview_filename)),
          icon_type_(in_icon_type),
          icon_index_(in_icon_index) {}

    const std::string& title() const { return title_; }
    const std::string& desc() const { return desc_; }
    // The picture's full path under the resource root.
    const std::string& overview_filename() const { return overview_filename_; }
    help_icon_type icon_type() const { return icon_type_; }
    // The tile number (tile icons) or item number (item icons) whose
    // picture is the icon; 0 for the other kinds.
    std::uint32_t icon_index() const { return icon_index_; }

private:
    std::string title_;
    std::string desc_;
    std::string overview_filename_;
    help_icon_type icon_type_;
    std::uint32_t icon_index_;
};

}  // namespace logic::help
