#pragma once
// Makes each costume set's furnishing on its first request and keeps it
// until cleared.
#include <cstdint>
#include <map>
#include <memory>

#include "ui/dress_room/deco/deco_abstract.h"

namespace ui::dress_room::deco {

class deco_factory {
public:
    // The set's furnishing, made now when new; null for an index past 4.
    std::shared_ptr<deco_abstract> make(std::uint32_t in_full_set_index);
    // The furnishing made for the set, or null.
    std::shared_ptr<deco_abstract> get_deco(std::uint32_t in_full_set_index) const;
    // Clears every furnishing made; false when already cleared.
    bool clear();

private:
    std::map<std::uint32_t, std::shared_ptr<deco_abstract>> decos_;
    bool cleared_ = false;
};

}  // namespace ui::dress_room::deco
