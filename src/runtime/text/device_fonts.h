#pragma once
// The fonts a phone carries itself, which a game may ask for by name
// without shipping them: on this desktop stand-in they are the system's
// Nanum Gothic (Korean, Latin) and WenQuanYi Micro Hei (Chinese), installed
// with the program's packages, registered as "nanumgothic" and "mingliu".
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

class fonts;

class device_fonts {
public:
    struct entry {
        std::string name;
        std::filesystem::path path;
        int face_index = 0;
    };

    // Where the device keeps its fonts, in fallback order.
    static const std::vector<entry>& standard();
    // Offers each entry whose file exists and whose name is still free (a
    // font the program registered itself keeps its place), to be read when
    // a text first needs it; returns how many were offered.
    static int register_into(fonts& io_fonts, const std::vector<entry>& in_entries = standard());
};

}  // namespace rt
