#pragma once
// Registers the fonts of the build's platform by font type and raises
// "event_complete_load" on itself, with an empty record, when they are
// ready: at once on Android phones (the device's own font is used by
// name), after the font package has loaded elsewhere. No screen and no
// text exists before that event. When the package cannot be loaded or
// holds no usable font, type 1 stays without a name, text draws in the
// default face, and the event still comes.
#include <map>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/font_pack.h"

namespace common_lib::font {

class font_manager : public rt::event_dispatcher {
public:
    static constexpr unsigned TYPE_ARIAL = 0;
    static constexpr unsigned TYPE_MINGLIU = 1;
    static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
    static constexpr const char* TAG = "font_manager";

    static constexpr const char* FONT_ARIAL = "arial";
    static constexpr const char* FONT_MINGLIU = "mingliu";
    static constexpr const char* FONT_NANUM_GOTHIC = "nanumgothic";
    // The packages, in the application's own files, with the face each
    // must hold under the font's name.
    static constexpr const char* PACK_NANUM = "font/nanum.pack";
    static constexpr const char* PACK_MINGLIU = "font/mingliu.pack";

    static font_manager& getInstance();

    font_manager(const font_manager&) = delete;
    font_manager& operator=(const font_manager&) = delete;

    // Subscribe to the event first: on Android it comes inside this call.
    void init();
    // The name registered under the type; "" when none.
    std::string get_font_name(unsigned in_type) const;

private:
    font_manager() = default;

    void load_package(const std::string& in_package, const std::string& in_font_name);
    // Registers the face with the runtime when one is given, then stores
    // the name under the type; false (the name not stored) when the
    // registration fails.
    bool add_font(const rt::font_pack_face* in_face, const std::string& in_name, unsigned in_type);
    void complete();

    std::map<unsigned, std::string> font_dic_;
};

}  // namespace common_lib::font
