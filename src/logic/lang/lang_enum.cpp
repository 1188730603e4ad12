/*
 * Pairs each name in text_ids.def with the address of its variable, so the table's loader can
 * write an id it knows only by name.
 */
#include "logic/lang/lang_enum.h"

#include <array>
#include <unordered_map>

namespace logic::lang {

namespace {

const std::array<lang_enum::text_id, lang_enum::TEXT_ID_COUNT> TEXT_IDS{{
#define KOLU_TEXT_ID(in_name) {#in_name, &lang_enum::in_name},
#include "logic/lang/text_ids.def"
#undef KOLU_TEXT_ID
}};

}  // namespace

std::span<const lang_enum::text_id> lang_enum::all() { return TEXT_IDS; }

std::int32_t* lang_enum::find(std::string_view in_name) {
    // Built once, on the first call; the keys view the string literals in TEXT_IDS, which last as
    // long as the program.
    static const std::unordered_map<std::string_view, std::int32_t*> by_name = [] {
        std::unordered_map<std::string_view, std::int32_t*> names;
        names.reserve(TEXT_IDS.size());
        for (const text_id& id : TEXT_IDS) names.emplace(id.name, id.value);
        return names;
    }();
    const auto found = by_name.find(in_name);
    return found == by_name.end() ? nullptr : found->second;
}

}  // namespace logic::lang
