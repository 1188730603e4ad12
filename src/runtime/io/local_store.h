#pragma once
// A named record of JSON fields kept in the storage directory, the phone
// runtime's local store. Every flush rewrites the whole record atomically
// (temporary file, then rename), so a crash or kill at any moment leaves
// the old record or the new one. Forcing it to disk against power loss is
// deferred to the end of the loop turn, once, however many flushes the
// turn made: a frame that saves a dozen times stays cheap.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/core/loop.h"

namespace rt {

enum class store_state {
    not_loaded,    // load() not called yet
    loaded,        // the record was read and parsed
    missing,       // no record yet: a first launch
    corrupt,       // the record could not be parsed as a JSON object; its bytes are kept as <name>.bad
    unreadable,    // the record exists but could not be read
    invalid_name,  // the name is not a plain file name: nothing is read or written
};

class local_store {
public:
    using value = nlohmann::ordered_json;

    // A record in the process's storage directory.
    explicit local_store(std::string in_name);
    local_store(std::string in_name, std::filesystem::path in_directory);
    // Forces a pending flush to disk.
    ~local_store();
    local_store(const local_store&) = delete;
    local_store& operator=(const local_store&) = delete;

    // Reads the record. False when it is missing, cannot be read or parsed,
    // or the name is refused (state() tells which); the fields are then
    // empty. Never throws on bad contents.
    bool load();
    store_state state() const { return state_; }

    bool has(const std::string& in_key) const;
    // The field, or null when absent.
    value get(const std::string& in_key) const;
    void set(const std::string& in_key, value in_value);
    void remove(const std::string& in_key);
    const value& fields() const { return fields_; }

    // Writes the whole record now (atomic replace). False when the name is
    // refused or the write failed; the old record is then untouched.
    bool flush();
    // True while a flushed record still waits for its end-of-turn sync.
    bool sync_pending() const;

    const std::string& name() const { return name_; }
    // The record's file; empty when the name is refused.
    const std::filesystem::path& record_path() const { return record_path_; }

private:
    void sync_now();

    std::string name_;
    std::filesystem::path record_path_;
    store_state state_ = store_state::not_loaded;
    value fields_ = value::object();
    bool sync_pending_ = false;
    std::uint64_t sync_turn_ = 0;
};

}  // namespace rt
