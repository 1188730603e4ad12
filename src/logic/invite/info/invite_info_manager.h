#pragma once
// The invitations' reward steps, keyed by the invite count at which each
// pays: the game's own steps on first use, their rewards replaced by the
// server's after login. Lives for the process; nothing restores the
// built-in rewards once the server has replaced them.
#include <cstdint>
#include <map>

#include "logic/invite/info/invite_info_data.h"

namespace logic::invite::info {

class invite_info_manager {
    struct guard {};

public:
    explicit invite_info_manager(guard);
    static invite_info_manager& getInstance();

    // Null for an invite count that is no step.
    invite_info_data* get_item(std::uint32_t in_invite_count);
    const std::map<std::uint32_t, invite_info_data>& data() const { return data_; }

private:
    std::map<std::uint32_t, invite_info_data> data_;
};

}  // namespace logic::invite::info
