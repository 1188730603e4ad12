#pragma once
// The alarm's rewards: the label "{0} :" with the reward text, then the
// layout for one or two rewards; any other number shows the label alone.
#include <memory>
#include <vector>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/popups/achievement_alarm/reward_type_abstract.h"

namespace ui::popups::achievement_alarm {

class reward : public rt::container {
public:
    static constexpr double LABEL_WIDTH = 110;

    reward();

    // False for none, for an empty vector and for a count other than 1 and 2.
    bool set_info(const std::vector<logic::reward::reward_detail_data>* in_rewards);
    void clear();

    const std::shared_ptr<reward_type_abstract>& layout() const { return layout_; }
    const std::shared_ptr<rt::text_field>& label() const { return label_; }

private:
    std::shared_ptr<rt::text_field> label_;
    std::shared_ptr<reward_type_abstract> layout_;
};

}  // namespace ui::popups::achievement_alarm
