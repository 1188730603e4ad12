// The padlock and its bubble on the phone's screen: a touch opens the
// bubble for 1.5 s before it shrinks away, a second touch starts it over,
// and hiding the padlock takes the bubble with it at once.
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../../widget_fixture.h"

namespace ui::popups::survival_start_info::item::slot {
namespace {

// Steps the clock in milliseconds around the bubble's 1.5 s wait and reads its visibility, scale
// and place at each stop. SetUp puts one 60 by 74 padlock on the fixture's screen for each case;
// touches go to its inner lock() and the results are read from msg(). TearDown clears and detaches
// the padlock before the base fixture goes down.
class lock_small_test : public ui_test::widget_fixture {
public:
    void SetUp() override {
        widget_fixture::SetUp();
        lock_ = std::make_shared<lock_small>("opens after stage 7", 60, 74);
        lock_->set_position(330, 700);
        screen()->add_child(lock_);
    }
    void TearDown() override {
        lock_->clear();
        lock_->remove_from_parent();
        widget_fixture::TearDown();
    }

    bool bubble_up() const { return lock_->msg()->visible(); }

    std::shared_ptr<lock_small> lock_;
};

TEST_F(lock_small_test, the_bubble_stands_centred_above_the_padlock_and_starts_hidden) {
    ASSERT_TRUE(lock_->lock());
    EXPECT_DOUBLE_EQ(60, lock_->lock()->width());
    EXPECT_DOUBLE_EQ(74, lock_->lock()->height());
    EXPECT_FALSE(bubble_up());
    // x counts from the padlock's left edge, so half the difference of the widths centres the
    // bubble; one 200 wide would stand at (60 - 200) / 2 = -70.
    EXPECT_DOUBLE_EQ((60 - lock_->msg()->width()) / 2, lock_->msg()->x());
    EXPECT_DOUBLE_EQ(-120, lock_->msg()->y());
    EXPECT_EQ("opens after stage 7", lock_->msg()->text());
}

TEST_F(lock_small_test, a_touch_opens_the_bubble_for_a_second_and_a_half_then_it_shrinks_away) {
    touch(lock_->lock());
    EXPECT_TRUE(bubble_up());
    step(1400);
    EXPECT_TRUE(bubble_up());
    EXPECT_DOUBLE_EQ(1, lock_->msg()->scale_x()) << "popped in fully";
    // 1400 + 250 = 1650 ms, so the wait ended 150 ms ago and the shrink is under way; the next 300
    // ms carry it past its end.
    step(250);
    EXPECT_TRUE(bubble_up());
    EXPECT_LT(lock_->msg()->scale_x(), 1) << "shrinking";
    step(300);
    EXPECT_FALSE(bubble_up());
    EXPECT_DOUBLE_EQ(1, lock_->msg()->scale_x());
    EXPECT_DOUBLE_EQ(-120, lock_->msg()->y()) << "back at home";
}

TEST_F(lock_small_test, a_second_touch_within_the_wait_starts_the_pop_in_and_the_wait_over) {
    touch(lock_->lock());
    step(1000);
    step(200);  // the press spring of the first touch has settled
    touch(lock_->lock());
    EXPECT_LT(lock_->msg()->scale_x(), 1) << "popping in again";
    // This is 2600 ms after the first touch. Had that touch's wait kept running, the shrink would
    // have begun 300 ms after the second one.
    step(1400);
    EXPECT_TRUE(bubble_up());
    EXPECT_DOUBLE_EQ(1, lock_->msg()->scale_x());
    step(500);
    EXPECT_FALSE(bubble_up());
}

TEST_F(lock_small_test, hiding_the_padlock_hides_its_bubble_at_once_and_no_late_shrink_follows) {
    touch(lock_->lock());
    step(500);
    lock_->hide();
    EXPECT_FALSE(lock_->visible());
    EXPECT_FALSE(bubble_up());
    lock_->show();
    EXPECT_FALSE(bubble_up()) << "the padlock's show leaves the bubble as it is";
    // 2500 ms after the touch, well beyond its 1.5 s, a timer that outlived the hide would have
    // fired.
    step(2000);
    EXPECT_FALSE(bubble_up());
    EXPECT_DOUBLE_EQ(1, lock_->msg()->scale_x());
}

TEST_F(lock_small_test, an_animated_hide_of_a_hidden_bubble_does_nothing) {
    lock_->hide_msg(true);
    step(100);
    EXPECT_FALSE(bubble_up());
    EXPECT_DOUBLE_EQ(1, lock_->msg()->scale_x());
    lock_->show_msg(false);
    step(5000);
    EXPECT_TRUE(bubble_up()) << "without auto-hide it stays";
    lock_->hide_msg(true);
    step(350);
    EXPECT_FALSE(bubble_up());
}

TEST_F(lock_small_test, a_bubble_alone_can_be_shown_and_released) {
    auto bubble = std::make_shared<msg_small>(nullptr, "alone");
    screen()->add_child(bubble);
    bubble->set_pos(100, 200);
    bubble->show(true);
    EXPECT_TRUE(bubble->visible());
    EXPECT_TRUE(bubble->clear());
    step(2000);  // the cleared bubble's timer is gone
    // Clearing stops the timer without hiding: 2000 ms is past the wait, yet the bubble stays up.
    EXPECT_TRUE(bubble->visible());
    bubble->remove_from_parent();
}

}  // namespace
}  // namespace ui::popups::survival_start_info::item::slot
