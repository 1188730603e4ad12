#pragma once
// The item logic: owning, adding and using booster items, and the three
// events the start information and the game screen hear. A use is applied
// by the game screen on "use_item"; online the owned count drops only when
// the server has answered the use.
#include <cstdint>
#include <functional>

#include "runtime/events/event_dispatcher.h"

namespace logic::item {

class item_manager : public rt::event_dispatcher {
    struct guard {};

public:
    // {}: every item's count may have changed.
    static constexpr const char* REFRESH_ALL_ITEM = "refresh_all_item";
    // {type: item index, count: the owned count}.
    static constexpr const char* REFRESH_ITEM = "refresh_item";
    // {type: item index}: apply the item in the run now.
    static constexpr const char* USE_ITEM = "use_item";
    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_COUNT = "count";

    explicit item_manager(guard) {}
    static item_manager& getInstance();

    // Owned and selected at once, before a purchase is answered; false for
    // 999 or an index without a row.
    bool buy_ahead_of_time(std::uint32_t in_index, std::uint32_t in_count);
    // Sets the count; with in_need_refresh raises "refresh_item". True.
    bool set_item(std::uint32_t in_index, std::uint32_t in_count, bool in_need_refresh);
    // Adds to the count and saves the store; no request is sent. True.
    bool take_item(std::uint32_t in_index, std::uint32_t in_count, bool in_need_refresh);
    // Free for this run, or selected, owned and not yet used in it.
    bool is_enable_use_item(std::uint32_t in_index);
    // Uses the item in the current run: "use_item" is raised at once; a
    // free item costs nothing, offline one is spent at once, online the
    // server is asked. False, changing nothing, when it cannot be used.
    bool use_item(std::uint32_t in_index);
    // One fewer owned, with "refresh_item", saved; false with none owned.
    bool use_item_client(std::uint32_t in_index);
    void dispatch_refresh_all_item();
    void dispatch_refresh_item(std::uint32_t in_index);

    // The events with their payloads, each with a typed listen function of its own.
    [[nodiscard]] rt::subscription listen_refresh_all_item(std::function<void()> in_fn);
    [[nodiscard]] rt::subscription listen_refresh_item(std::function<void(std::uint32_t in_type, std::uint32_t in_count)> in_fn);
    [[nodiscard]] rt::subscription listen_use_item(std::function<void(std::uint32_t in_type)> in_fn);
};

}  // namespace logic::item
