#pragma once
// The language types and the text ids. Every id is a process-wide variable
// holding the position of its row in the language table, or -1 while no row
// names it. Callers read the id at the moment they show its text and hand it
// to get_text of lang_manager; only the table's load writes the ids. The
// names come from the one list in text_ids.def.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace logic::lang {

struct lang_enum {
    static constexpr std::uint32_t LANG_CHN = 0;
    // What an id holds while no row of the table names it.
    static constexpr std::int32_t NO_ROW = -1;

#define KOLU_TEXT_ID(in_name) static inline std::int32_t in_name = NO_ROW;
#include "logic/lang/text_ids.def"
#undef KOLU_TEXT_ID

    static constexpr std::size_t TEXT_ID_COUNT = 0
#define KOLU_TEXT_ID(in_name) +1
#include "logic/lang/text_ids.def"
#undef KOLU_TEXT_ID
        ;

    // An id variable with the name it is declared as.
    struct text_id {
        std::string_view name;
        std::int32_t* value;
    };

    // Every declared id, in declaration order.
    static std::span<const text_id> all();
    // The id declared as in_name, matched exactly; null for an undeclared name.
    static std::int32_t* find(std::string_view in_name);
};

}  // namespace logic::lang
