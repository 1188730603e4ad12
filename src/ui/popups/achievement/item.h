#pragma once
// A normal achievement's row: its name, the condition and rewards of the
// level in hand (the last one once every level is done), its stars and,
// by its progress, the gauge, the take button or the complete mark.
#include <cstdint>
#include <memory>

#include "logic/achievement/achievement_data.h"
#include "ui/popups/achievement/item_abstract.h"
#include "ui/popups/achievement/level_list.h"

namespace ui::popups::achievement {

class item : public item_abstract {
public:
    // What the list hands a normal row.
    struct record {
        const logic::achievement::achievement_data* data = nullptr;
    };

    using item_abstract::item_abstract;

    // False unless the payload holds a record with a row.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    // Hides the name, description, take button, complete mark and gauge.
    bool reset() override;
    bool clear() override;
    std::int32_t achievement_index() const override { return data_ ? data_->index() : -1; }

    const std::shared_ptr<level_list>& stars() const { return level_list_; }

protected:
    void init() override;
    void on_take() override;

private:
    const logic::achievement::achievement_data* data_ = nullptr;
    std::shared_ptr<level_list> level_list_;
};

}  // namespace ui::popups::achievement
