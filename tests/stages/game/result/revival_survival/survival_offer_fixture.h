#pragma once
// The survival revival offer on the built art, over the real stores and the
// stand-in game server: the stage offer's fixture (its run records and the
// bus events the offer ends with) with the survival offer's own art.
#include <gtest/gtest.h>

#include <memory>

#include "stages/game/result/revival/revival_offer_fixture.h"
#include "stages/game/result/revival_survival/revival_survival.h"

namespace ui_test {

class survival_offer_fixture : public revival_offer_fixture {
public:
    using revival_offer_fixture::revival_offer_fixture;
    void SetUp() override {
        revival_offer_fixture::SetUp();
        art_.unpack(root_, {"images/field/survival_result/survival_result.xml",
                            "images/field/survival_result/survival_result.png",
                            "images/skeleton_anim/worldmap/obj/worldmap_devu.pack"});
    }
    void TearDown() override {
        if (survival_) {
            survival_->clear();
            survival_->remove_from_parent();
            survival_.reset();
        }
        revival_offer_fixture::TearDown();
    }
    // A survival run's offer, its controls popped in.
    void open_survival(const run_shape& in_shape = {}) {
        if (!survival_) {
            survival_ = std::make_shared<stages::game::result::revival_survival::revival_survival>();
            screen()->add_child(survival_);
        }
        survival_->show(stages::game::result::run_record::make(run(in_shape)));
        ASSERT_TRUE(frames_until(
            [this] { return survival_->visible() && survival_->is_built() && 0 == survival_->tween_state(); }));
        frames(60);
    }
    void buy_escape() {
        tap_on(*survival_->escape_button()->btn());
        if (0 < survival_->escape_button()->total_cost()) confirm();
    }

    std::shared_ptr<stages::game::result::revival_survival::revival_survival> survival_;
};

}  // namespace ui_test
