#pragma once
// A static table loader that loads once: after a successful load,
// load_data refuses and reads nothing, until reset_load clears the mark.
// A failed load leaves it unloaded, so it can be asked again.
#include <string>
#include <string_view>

#include "logic/table/local_data_base.h"

namespace logic::table {

class guarded_local_data : public local_data_base {
public:
    // False, reading nothing, once the table has loaded.
    bool load_data(int in_index = -1) override;
    // Decodes and builds from a text already read, as the file's own
    // completion does; always true (a failure is reported as "loaded_data"
    // with the failure flag).
    bool process_after_load(std::string_view in_data, bool in_is_force_decrypt);
    void reset_load() { is_loaded_ = false; }
    bool is_loaded() const { return is_loaded_; }

protected:
    using local_data_base::local_data_base;
    void on_built() override { is_loaded_ = true; }

private:
    bool is_loaded_ = false;
};

}  // namespace logic::table
