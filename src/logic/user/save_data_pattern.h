#pragma once
// The shape every enciphered feature store shares: one named record of the
// local store holding one field "e", the feature's data as JSON text
// enciphered with the application cipher. A feature store derives from it
// and decides what object it writes and reads (the common shape nests the
// owner's record under "i"; a few stores put their fields at the top).
//
// A record that is there but cannot be deciphered, parsed or has not the
// shape its owner writes counts as missing, so start-up goes on with the owner's start values; its
// bytes are kept once as "<name>.bad" beside it before the next save
// replaces it, so a fault on our side never silently destroys progress.
#include <optional>
#include <string>
#include <utility>

#include "logic/user/account_store.h"
#include "runtime/io/local_store.h"

namespace logic::user {

class save_data_pattern : public store_record {
public:
    static constexpr const char* KEY_ENCRYPT = "e";
    static constexpr const char* KEY_INFO = "i";

    using json = rt::local_store::value;

    explicit save_data_pattern(std::string in_data_name) : store_record(std::move(in_data_name)) {}

protected:
    // The deciphered JSON object of the record, or none when the record,
    // its field "e" or a readable object in it is missing.
    std::optional<json> read_object() { return read_object_as<json>(); }
    // The same, parsed as Json: json keeps the keys' order, which costs a
    // look among the keys before at each key; a store of many keys whose
    // order does not matter parses into nlohmann::json's sorted map.
    template <class Json>
    std::optional<Json> read_object_as();
    // The object the record nests under in_key, or none as for read_object
    // and also when that member is missing or no object (the record is then
    // kept as .bad).
    std::optional<json> read_nested(const char* in_key);
    // Enciphers the object into field "e" and flushes the record.
    bool write_object(const json& in_object);
    // Waits until the last write_object is on disk; false when it is not.
    bool wait_written();
    // For a record read whole that has not the owner's shape: traced, and
    // its bytes kept once as .bad.
    void keep_unreadable_record(const std::string& in_reason);
};

}  // namespace logic::user
