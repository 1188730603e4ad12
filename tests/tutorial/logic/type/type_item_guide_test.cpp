// The item guide's script on the real overlay: its first step points at
// the slot it was started with and leaves only that slot open in a half
// dark mask; its second, or a start without a record, or pictures that
// cannot be read, end it, and in every case the run is told to resume once.
#include "tutorial/logic/type/type_item_guide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../tutorial_fixture.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/item_guide.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;
using tutorial::logic::type::type_item_guide;
using tutorial::ui::gpu_mask;

class type_item_guide_test : public tutorial_fixture {
public:
    void SetUp() override {
        tutorial_fixture::SetUp();
        resumes_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_RESUME,
                                                                     [this](rt::event&) { ++resumed_; });
    }

    // A free booster, so no help popup is asked for.
    static rt::payload record(std::uint32_t in_location) {
        rt::payload info;
        info.set("item_index", logic::item::item_enum::ITEM_BRIDGE);
        info.set("location_index", in_location);
        info.set("is_free", true);
        return info;
    }
    // The mask's open rectangle, read off its four sides.
    static type_item_guide::rect hole() {
        const gpu_mask& mask = *mgr().gpu_mask();
        const auto& left = *mask.rect(gpu_mask::LEFT);
        const auto& top = *mask.rect(gpu_mask::TOP);
        const auto& right = *mask.rect(gpu_mask::RIGHT);
        return {left.width(), top.height(), right.x() - left.width(), left.height()};
    }
    static bool guiding() { return mgr().is_playing(tutorial_enum::TYPE_ITEM_GUIDE); }

    rt::subscription resumes_;
    int resumed_ = 0;
};

struct slot_case {
    std::uint32_t location;
    type_item_guide::rect open;
};

TEST_F(type_item_guide_test, points_at_its_slot_and_leaves_only_that_slot_open) {
    const double h = logic::enums::HEIGHT;
    for (const slot_case& each : {slot_case{0, {330, h - 170, 100, 160}}, slot_case{1, {190, h - 160, 110, 140}},
                                  slot_case{2, {460, h - 160, 100, 140}}, slot_case{7, {330, h - 170, 100, 160}}}) {
        SCOPED_TRACE(each.location);
        ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_ITEM_GUIDE, record(each.location)));
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(overlay()->item_guide());
        EXPECT_TRUE(overlay()->item_guide()->visible());
        const type_item_guide::rect open = hole();
        EXPECT_DOUBLE_EQ(std::trunc(each.open.x), open.x);
        EXPECT_DOUBLE_EQ(std::trunc(each.open.y), open.y);
        EXPECT_DOUBLE_EQ(each.open.width, open.width);
        EXPECT_DOUBLE_EQ(each.open.height, open.height);
        EXPECT_DOUBLE_EQ(type_item_guide::MASK_ALPHA, mgr().gpu_mask()->rect(gpu_mask::TOP)->alpha());
        EXPECT_FALSE(overlay()->listens_to_mask()) << "no tap goes on";
        EXPECT_EQ(0, resumed_) << "the run stays held";
        // The player used the booster: the guide ends and the run resumes once.
        EXPECT_TRUE(mgr().next_step());
        EXPECT_FALSE(guiding());
        EXPECT_EQ(1, resumed_);
        frames(2);
        EXPECT_EQ(1, resumed_);
        resumed_ = 0;
    }
}

TEST_F(type_item_guide_test, without_a_start_record_it_ends_at_once_and_resumes_the_run) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_ITEM_GUIDE));
    EXPECT_TRUE(frames_until([] { return !guiding(); }));
    EXPECT_EQ(1, resumed_);
    EXPECT_EQ(nullptr, mgr().gpu_mask()) << "nothing left on screen";
}

TEST_F(type_item_guide_test, pictures_that_cannot_be_read_end_it_and_resume_the_run) {
    remove_atlas();
    mgr().start(tutorial_enum::TYPE_ITEM_GUIDE, record(0));
    EXPECT_TRUE(frames_until([] { return !guiding(); }));
    EXPECT_EQ(1, resumed_);
}

}  // namespace
}  // namespace tutorial_test
