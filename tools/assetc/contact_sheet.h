#pragma once
// A review picture of a built atlas: every texture at its drawn size (trim
// undone), on a checkerboard so transparency shows, with its name under it.
#include <filesystem>
#include <string>

namespace assetc {

class contact_sheet {
public:
    static bool render(const std::filesystem::path& in_atlas_xml, const std::filesystem::path& in_png,
                       std::string& out_error);

    static constexpr int CELL = 160;
    static constexpr int LABEL_HEIGHT = 34;
    static constexpr int GAP = 8;
};

}  // namespace assetc
