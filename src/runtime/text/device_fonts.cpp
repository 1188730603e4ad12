/*
 * Lists fonts at fixed system paths and offers those present to the registry, which records the
 * path without opening the file here.
 */
#include "runtime/text/device_fonts.h"

#include <system_error>

#include "runtime/text/fonts.h"

namespace rt {

const std::vector<device_fonts::entry>& device_fonts::standard() {
    static const std::vector<entry> entries{
        {fonts::NANUM_GOTHIC, "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 0},
        {fonts::MINGLIU, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    };
    return entries;
}

int device_fonts::register_into(fonts& io_fonts, const std::vector<entry>& in_entries) {
    int registered = 0;
    for (const entry& each : in_entries) {
        std::error_code missing;
        // The error_code overload makes a path that cannot be examined count as absent instead of
        // throwing.
        if (io_fonts.has(each.name) || !std::filesystem::exists(each.path, missing)) continue;
        io_fonts.offer_file(each.name, each.path, each.face_index);
        ++registered;
    }
    return registered;
}

}  // namespace rt
