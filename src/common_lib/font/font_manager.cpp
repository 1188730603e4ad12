/*
 * Fills a table from font type to font name, then signals that the fonts are ready. init() stores
 * arial first and picks the second font by platform; the package route goes on in the loader's
 * callback, and both routes end in complete(). Names are stored through add_font(), which first
 * registers the file bytes with the runtime when it is given a face.
 */
#include "common_lib/font/font_manager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"

namespace common_lib::font {

namespace {

// A package's fonts are read from files here as glyphs are drawn, not
// held in memory.
constexpr const char* CACHE_FOLDER = "fonts";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(font_manager::TAG, in_text); }

}  // namespace

font_manager& font_manager::getInstance() {
    return common_lib::owner::application().get<font_manager>(
        [] { return std::unique_ptr<font_manager>(new font_manager()); });
}

void font_manager::init() {
    // With a null face nothing is registered: the name is stored and the call cannot return false.
    add_font(nullptr, FONT_ARIAL, TYPE_ARIAL);
    if (conf::is_mobile() && logic::enums::is_android()) {
        add_font(nullptr, FONT_MINGLIU, TYPE_MINGLIU);
        complete();
    } else if (conf::is_mobile() && logic::enums::is_ios()) {
        load_package(PACK_MINGLIU, FONT_MINGLIU);
    } else {
        // load_package() files its font under TYPE_MINGLIU whatever its name, so on this branch
        // get_font_name(1) gives "nanumgothic".
        load_package(PACK_NANUM, FONT_NANUM_GOTHIC);
    }
}

std::string font_manager::get_font_name(unsigned in_type) const {
    auto it = font_dic_.find(in_type);
    return it == font_dic_.end() ? std::string() : it->second;
}

void font_manager::load_package(const std::string& in_package, const std::string& in_font_name) {
    // The callback holds a plain this, so the manager has to outlive the load; the font name is
    // captured by copy, so it does not depend on the caller's string.
    common_lib::file_loader::file_loader::getInstance().load_font(
        conf::baseurl() + in_package,
        [this, in_font_name](const std::string& in_url, const std::vector<rt::font_pack_face>& in_faces) {
            auto face = std::find_if(in_faces.begin(), in_faces.end(),
                                     [&](const rt::font_pack_face& in_face) { return in_face.name == in_font_name; });
            if (face == in_faces.end())
                trace("onLoadedPack : no font " + in_font_name + " in " + in_url + "; the default face stands in");
            else
                add_font(&*face, in_font_name, TYPE_MINGLIU);
            // Reached after a missing face and a failed registration alike, so listeners are not
            // left waiting.
            complete();
        });
}

bool font_manager::add_font(const rt::font_pack_face* in_face, const std::string& in_name, unsigned in_type) {
    if (in_face &&
        !rt::fonts::current().register_cached(in_name, in_face->file_bytes, static_cast<int>(in_face->face_index),
                                              rt::file_roots::current().cache_dir() / CACHE_FOLDER)) {
        trace("onLoadedPack : " + in_name + " is not a usable font");
        return false;
    }
    // Replaces a name already stored under the type.
    font_dic_[in_type] = in_name;
    return true;
}

void font_manager::complete() { dispatch_event(EVENT_COMPLETE_LOAD, rt::payload(rt::payload_record{})); }

}  // namespace common_lib::font
