#pragma once
// What every static table loader shares: it reads its file from the
// resource root (enciphered in every build but a desktop debug build),
// decodes it, lets the table build its records from the decoded value and
// then raises "loaded_data" on itself with {data: the decoded table} (an
// object reference to the shared rt::json_value). A file that is missing,
// does not decode or holds a row the table cannot read is traced under the
// table's tag and reported as a failed load, so start-up can name it
// instead of waiting; records built before the fault stay.
//
// This is the plain form: every load_data reads the file again. The
// guarded form (guarded_local_data) loads only once.
#include <memory>
#include <string>
#include <string_view>

#include "logic/game/table_loader.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/liveness.h"

namespace logic::table {

class local_data_base : public game::table_loader {
public:
    static constexpr const char* ERROR_PREFIX = "onLoadedFile error : ";

    ~local_data_base() override;

    // Starts reading the file (in_index picks a numbered file in a desktop
    // debug build); the outcome comes later as "loaded_data".
    bool load_data(int in_index = -1) override;
    std::string table_name() const override { return file_name_; }

protected:
    local_data_base(std::string in_file_name, std::string in_tag);

    // Empties the records and builds them from the decoded table; "" when
    // every row was read, otherwise why the table is broken.
    virtual std::string build_records(const rt::json_value& in_table) = 0;
    // Runs after the records are built, before "loaded_data" is raised.
    virtual void on_built() {}

    // Decodes a text read from the file, builds the records and reports.
    // True when the table was built.
    bool finish_load(std::string_view in_text, bool in_is_force_decrypt);

private:
    void fail(const std::string& in_reason);

    std::string file_name_;
    std::string tag_;
    // Read completions hold this weakly, so one that lands after the
    // loader is gone does nothing.
    rt::liveness alive_;
};

}  // namespace logic::table
