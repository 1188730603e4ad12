/*
 * Reads and writes a store's data as enciphered JSON text in field "e" of its local record.
 * Reading goes from record to field, deciphered text and parsed object, and a failure at any of
 * these steps yields none. Writing takes the same way back and flushes.
 */
#include "logic/user/save_data_pattern.h"

#include <fstream>
#include <sstream>

#include "conf.h"
#include "logic/util/util_crypt.h"
#include "runtime/device/device_log.h"
#include "runtime/io/file_write.h"

namespace logic::user {

namespace {
void trace(const std::string& in_text) {
    if (conf::is_debug()) rt::device_log::write("[save_data] " + in_text);
}
}  // namespace

void save_data_pattern::keep_unreadable_record(const std::string& in_reason) {
    trace(data_name() + " : " + in_reason + ", starting from defaults");
    const auto& path = record().record_path();
    std::ifstream in(path, std::ios::binary);
    // No file to copy, so there is nothing to keep.
    if (!in) return;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto bad = path.parent_path() / (data_name() + ".bad");
    if (!rt::write_file(bad, bytes.str())) trace(data_name() + " : could not keep " + bad.string());
}

template <class Json>
std::optional<Json> save_data_pattern::read_object_as() {
    rt::local_store& store = record();
    if (!store.load()) {
        // The local store has kept this file itself, so it is only traced here; a record that was
        // never written passes without a trace.
        if (store.state() == rt::store_state::corrupt) trace(data_name() + " : record is no JSON object, kept as .bad");
        return std::nullopt;
    }
    const json sealed = store.get(KEY_ENCRYPT);
    if (!sealed.is_string()) {
        keep_unreadable_record("field e is missing or no text");
        return std::nullopt;
    }
    const std::optional<std::string> text = util::util_crypt::getInstance().decrypt(sealed.get<std::string>());
    if (!text) {
        keep_unreadable_record("field e does not decipher");
        return std::nullopt;
    }
    // The false turns exceptions off: broken text comes back as a discarded value, tested next.
    Json object = Json::parse(*text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        keep_unreadable_record("field e holds no JSON object");
        return std::nullopt;
    }
    return object;
}

// The template's body is in this source file, so each type a store parses into must be
// instantiated here or it will not link.
template std::optional<save_data_pattern::json> save_data_pattern::read_object_as<save_data_pattern::json>();
template std::optional<nlohmann::json> save_data_pattern::read_object_as<nlohmann::json>();

std::optional<save_data_pattern::json> save_data_pattern::read_nested(const char* in_key) {
    std::optional<json> object = read_object();
    if (!object) return std::nullopt;
    const auto nested = object->find(in_key);
    if (nested == object->end() || !nested->is_object()) {
        keep_unreadable_record(std::string("field ") + in_key + " is missing or no object");
        return std::nullopt;
    }
    return std::move(*nested);
}

bool save_data_pattern::write_object(const json& in_object) {
    rt::local_store& store = record();
    // Compact text. Bytes that are not UTF-8 are replaced, where the default handler would throw
    // and lose the save.
    const std::string text = in_object.dump(-1, ' ', false, json::error_handler_t::replace);
    store.set(KEY_ENCRYPT, util::util_crypt::getInstance().encrypt(text));
    return store.flush();
}

bool save_data_pattern::wait_written() { return record().wait_written(); }

}  // namespace logic::user
