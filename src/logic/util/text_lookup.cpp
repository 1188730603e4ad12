#include "logic/util/text_lookup.h"

#include "common_lib/owner/owners.h"

namespace logic::util {
namespace {

// Installed by the language table, which the application owns.
text_lookup::lookup_fn& current() {
    return common_lib::owner::value_in<text_lookup::lookup_fn, text_lookup>(common_lib::owner::application());
}

}  // namespace

void text_lookup::set(lookup_fn in_lookup) { current() = std::move(in_lookup); }

std::string text_lookup::get(std::string_view in_text_id) { return current() ? current()(in_text_id) : ""; }

}  // namespace logic::util
