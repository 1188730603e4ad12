#pragma once
// A daily goal's row: its name, condition and reward and, by the day's
// progress, the gauge, the take button or the complete mark; no stars.
#include <cstdint>

#include "logic/achievement_daily/achievement_daily_data.h"
#include "ui/popups/achievement/item_abstract.h"

namespace ui::popups::achievement {

class item_daily : public item_abstract {
public:
    // What the list hands a daily row.
    struct record {
        const logic::achievement_daily::achievement_daily_data* data = nullptr;
    };

    using item_abstract::item_abstract;

    // False unless the payload holds a record with a row.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    // Hides the name only.
    bool reset() override;
    bool clear() override;
    std::int32_t achievement_index() const override { return data_ ? data_->index() : -1; }

protected:
    void on_take() override;

private:
    const logic::achievement_daily::achievement_daily_data* data_ = nullptr;
};

}  // namespace ui::popups::achievement
