/*
 * Carries a table from its file to its listeners: load_data starts the read, finish_load decodes
 * the text and has the subclass build its records, and either "loaded_data" or fail reports the
 * outcome. load_data's true therefore means only that a read was started.
 */
#include "logic/table/local_data_base.h"

#include <exception>
#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "logic/log/log.h"
#include "logic/util/util.h"

namespace logic::table {

local_data_base::local_data_base(std::string in_file_name, std::string in_tag)
    : file_name_(std::move(in_file_name)), tag_(std::move(in_tag)) {}

local_data_base::~local_data_base() = default;

bool local_data_base::load_data(int in_index) {
    const std::string path = util::util::make_local_data_path(file_name_, in_index);
    // Copied into both completions, which test it before they touch this.
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_json(
        path,
        [this, alive](const std::string&, const std::string& in_text) {
            if (alive) finish_load(in_text, false);
        },
        [this, alive](const std::string& in_url) {
            if (alive) fail("cannot read " + in_url);
        });
    return true;
}

bool local_data_base::finish_load(std::string_view in_text, bool in_is_force_decrypt) {
    // Shared ownership lets a listener keep the decoded table after this call returns.
    auto table = std::make_shared<rt::json_value>();
    try {
        rt::json_parse_result decoded = util::util::decode_json_data(in_text, in_is_force_decrypt);
        if (!decoded.ok()) {
            fail(decoded.error);
            return false;
        }
        *table = std::move(decoded.value);
        const std::string broken = build_records(*table);
        if (!broken.empty()) {
            fail(broken);
            return false;
        }
    } catch (const std::exception& in_error) {
        fail(in_error.what());
        return false;
    }
    // Runs before the event so that listeners already find the table marked as loaded, and outside
    // the try so that an exception from a listener is not reported as a broken table.
    on_built();
    dispatch_loaded(rt::payload::object(std::move(table)));
    return true;
}

void local_data_base::fail(const std::string& in_reason) {
    log::log::getInstance().print_trace(tag_, ERROR_PREFIX + in_reason);
    dispatch_failed();
}

}  // namespace logic::table
