/*
 * Decides whether a name is fit to show and otherwise puts a text of the language table in its
 * place.
 */
#include "logic/user/nickname.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::user::nickname {

namespace {
constexpr const char* NOT_CHOSEN = "undefined";
}  // namespace

bool is_chosen(const std::string& in_name, const std::string& in_uid) {
    // Covers the empty name too. Only spaces count as blank.
    if (in_name.find_first_not_of(' ') == std::string::npos) return false;
    if (in_name == NOT_CHOSEN) return false;
    return in_uid.empty() || in_name != in_uid;
}

std::string shown(const std::string& in_name, const std::string& in_uid) {
    return is_chosen(in_name, in_uid) ? in_name : lang::text_of(lang::lang_enum::TXT_NO_NICKNAME);
}

}  // namespace logic::user::nickname
