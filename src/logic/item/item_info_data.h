#pragma once
// One booster item: what it is (kind, names, picture) and what the player
// has of it: the owned count and the use state, both kept in the item
// store, and the run's own flags (free for this run, used in this run),
// which are not.
#include <cstdint>
#include <string>

#include "runtime/io/local_store.h"

namespace logic::item {

class item_info_data {
public:
    static constexpr const char* KEY_COUNT = "c";
    static constexpr const char* KEY_USE_STATE = "u";

    using json = rt::local_store::value;

    item_info_data(std::uint32_t in_index, std::uint32_t in_type, std::string in_name, std::string in_name_ticket_shop,
                   std::string in_filename_gpu);

    std::uint32_t index() const { return index_; }
    std::uint32_t type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& name_ticket_shop() const { return name_ticket_shop_; }
    const std::string& filename_gpu() const { return filename_gpu_; }

    std::uint32_t count() const { return count_; }
    // Saves nothing by itself.
    void set_count(std::uint32_t in_count) { count_ = in_count; }
    std::uint32_t use_state() const { return use_state_; }
    // Keeps the state before a lock in prev_use_state, then saves the store.
    void set_use_state(std::uint32_t in_state);
    std::uint32_t prev_use_state() const { return prev_use_state_; }
    bool is_free() const { return is_free_; }
    void set_free(bool in_value) { is_free_ = in_value; }
    bool did_used() const { return did_used_; }
    void set_did_used(bool in_value) { did_used_ = in_value; }

    // {"c": count, "u": state}; a locked item is kept with its state before the lock.
    json save() const;
    // False for a value that is no object; otherwise takes the count and
    // the state (a state out of 0 to 2 reads as not selected).
    bool load(const json& in_value);
    // No count, not selected; saves the store.
    void reset();
    // Clears the free flag, then validate_use_state.
    void validate();
    // An item without a count is unselected (saving the store); the free
    // flag stays, as an answer that comes during a run must not take the
    // run's free items away.
    void validate_use_state();

private:
    std::uint32_t index_;
    std::uint32_t type_;
    std::string name_;
    std::string name_ticket_shop_;
    std::string filename_gpu_;
    std::uint32_t count_ = 0;
    std::uint32_t use_state_ = 1;
    std::uint32_t prev_use_state_ = 1;
    bool is_free_ = false;
    bool did_used_ = false;
};

}  // namespace logic::item
