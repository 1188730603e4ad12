/*
 * Turns load_data away once a build has set the mark; until then, repeated calls each start a
 * read.
 */
#include "logic/table/guarded_local_data.h"

namespace logic::table {

bool guarded_local_data::load_data(int in_index) {
    if (is_loaded_) return false;
    return local_data_base::load_data(in_index);
}

bool guarded_local_data::process_after_load(std::string_view in_data, bool in_is_force_decrypt) {
    finish_load(in_data, in_is_force_decrypt);
    return true;
}

}  // namespace logic::table
