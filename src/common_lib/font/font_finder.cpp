/*
 * Chooses the font for a text role by asking font_manager at the time of the call, and stores no
 * answer. A call made before type 1 has its name therefore gets the arial answer, and a later one
 * may differ.
 */
#include "common_lib/font/font_finder.h"

#include <memory>

#include "common_lib/font/font_manager.h"
#include "common_lib/owner/owners.h"

namespace common_lib::font {

font_finder& font_finder::getInstance() {
    return common_lib::owner::application().get<font_finder>(
        [] { return std::unique_ptr<font_finder>(new font_finder()); });
}

std::string font_finder::text_font_name() {
    const font_manager& fonts = font_manager::getInstance();
    std::string name = fonts.get_font_name(font_manager::TYPE_MINGLIU);
    // Until font_manager::init() has run, type 0 has no name either and the result is "".
    return name.empty() ? fonts.get_font_name(font_manager::TYPE_ARIAL) : name;
}

// The test must match the one in text_font_name(), or a role's name and type would point to
// different fonts.
unsigned font_finder::text_font_type() {
    return font_manager::getInstance().get_font_name(font_manager::TYPE_MINGLIU).empty() ? font_manager::TYPE_ARIAL
                                                                                          : font_manager::TYPE_MINGLIU;
}

std::string font_finder::string_font_gpu() const { return text_font_name(); }
std::string font_finder::title_font_gpu() const { return text_font_name(); }
std::string font_finder::number_font_gpu() const { return text_font_name(); }
std::string font_finder::name_font_gpu() const {
    return font_manager::getInstance().get_font_name(font_manager::TYPE_MINGLIU);
}
unsigned font_finder::string_font_classic() const { return text_font_type(); }
unsigned font_finder::title_font_classic() const { return text_font_type(); }
unsigned font_finder::number_font_classic() const { return text_font_type(); }
// Stays at type 0 even when type 1 has a name, unlike name_font_gpu().
unsigned font_finder::name_font_classic() const { return font_manager::TYPE_ARIAL; }

}  // namespace common_lib::font
