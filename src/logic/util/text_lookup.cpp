#include "logic/util/text_lookup.h"

namespace logic::util {
namespace {

text_lookup::lookup_fn& current() {
    static text_lookup::lookup_fn lookup;
    return lookup;
}

}  // namespace

void text_lookup::set(lookup_fn in_lookup) { current() = std::move(in_lookup); }

std::string text_lookup::get(std::string_view in_text_id) { return current() ? current()(in_text_id) : ""; }

}  // namespace logic::util
