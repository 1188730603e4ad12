#pragma once
// The item table: one record per booster item (and the two picture entries
// of the run's pickups), built on first use with the names of the language
// table in force then. A lookup of an index without a row gives a fallback
// and changes nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "logic/item/item_info_data.h"
#include "runtime/display/texture.h"

namespace logic::item {

class item_info_manager {
    struct guard {};

public:
    explicit item_info_manager(guard);
    item_info_manager(const item_info_manager&) = delete;
    item_info_manager& operator=(const item_info_manager&) = delete;

    static item_info_manager& getInstance();

    item_info_data* get_info(std::uint32_t in_index);
    // 0 (auto) for an index without a row.
    std::uint32_t get_type(std::uint32_t in_index);
    std::string get_name(std::uint32_t in_index);
    std::string get_name_ticket_shop(std::uint32_t in_index);
    std::string get_filename(std::uint32_t in_index);
    std::uint32_t get_count(std::uint32_t in_index);
    // Saves nothing; false for an index without a row.
    bool set_count(std::uint32_t in_index, std::uint32_t in_count);
    bool is_free(std::uint32_t in_index);
    // Making an item free also clears its use in this run.
    bool set_free(std::uint32_t in_index, bool in_value);
    // 1 (not selected) for an index without a row.
    std::uint32_t get_use_state(std::uint32_t in_index);
    // Saves the store; false for an index without a row.
    bool set_use_state(std::uint32_t in_index, std::uint32_t in_state);
    // Every count to 0; saves nothing.
    void reset_count();
    // Before a stage: no free items, and items without a count unselected.
    void validate();
    // Items without a count unselected; the run's free items stay.
    void validate_use_state();
    // No counts, nothing selected; saved.
    void reset();
    // Every item locked, each keeping its choice for the store.
    void reset_use_state();
    // At a run's start: nothing used yet.
    void reset_did_used();
    // The picture in the "ingame" atlas; null while the atlas is not in or
    // for an index without a picture.
    std::shared_ptr<rt::texture> get_texture(std::uint32_t in_index);
    // The overview picture's file; "" for an index without a row.
    std::string get_file_path(std::uint32_t in_index);
    std::map<std::uint32_t, item_info_data>& data() { return data_; }

private:
    std::map<std::uint32_t, item_info_data> data_;
};

}  // namespace logic::item
