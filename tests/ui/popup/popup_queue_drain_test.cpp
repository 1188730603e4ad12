/*
 * Checks the order in which queued popups appear and when the next one follows. Tests push typed
 * entries into the shared popup_queue and start it with popup_queue_drain::pop(); after that the
 * chain runs by itself, because most of the test kinds call pop() from onHide(). It stops at a
 * kind that does not, until somebody calls pop() again. Both the order and the arguments are read
 * from the fixture's log.
 */
#include "ui/popup/popup_queue_drain.h"

#include <gtest/gtest.h>

#include "logic/game/popup_queue.h"
#include "popup_fixture.h"
#include "ui/popup/gpu/popup_enums.h"

namespace {

using logic::game::popup_queue;
using ui::popup::popup_queue_drain;
using ui::popup::gpu::popup_enums;

// The queue's popups, built at once: the level-up, message and dress
// challenge popups pop the next entry when they hide, the chapter clear
// and league popups do not.
class popup_queue_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        for (unsigned kind : {popup_enums::POPUP_LEVELUP_CHARACTER, popup_enums::POPUP_COMMON,
                              popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, popup_enums::POPUP_CHAPTER_CLEAR,
                              popup_enums::POPUP_SURVIVAL_SET_LEAGUE}) {
            ui_test::test_popup_options options;
            options.from_atlas = false;
            options.pop_queue_on_hide = kind != popup_enums::POPUP_CHAPTER_CLEAR &&
                                        kind != popup_enums::POPUP_SURVIVAL_SET_LEAGUE;
            use_kind(kind, options);
        }
        // The queue is a singleton, so entries left by an earlier test would otherwise show up in
        // this one.
        queue().reset();
    }
    popup_queue& queue() { return popup_queue::getInstance(); }
    // Waits for the popup to show, then hides it as its close button would.
    void close_when_shown(unsigned in_kind, const std::string& in_shown) {
        ASSERT_TRUE(frames_until([&] { return logged(std::to_string(in_kind) + " show " + in_shown); })) << in_shown;
        ASSERT_TRUE(frames_until([&] { return logged(std::to_string(in_kind) + " shown"); }));
        // Cleared before the hide, not after it, so that the "hidden" line and whatever the popup
        // popped next adds are kept, while old lines of the same kind cannot satisfy a later wait.
        log_.events.clear();
        popups().hide(in_kind);
        ASSERT_TRUE(frames_until([&] { return logged(std::to_string(in_kind) + " hidden"); }));
    }
};

TEST_F(popup_queue_test, entries_show_one_at_a_time_and_a_dress_challenge_waits_behind_the_next) {
    queue().push(popup_queue::TYPE_LEVEL_UP);
    queue().push(popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE, 10);  // level challenge
    queue().push(popup_queue::TYPE_COMMON_POPUP, "tutorial done");
    queue().push(popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE, 20);  // star challenge
    queue().push(popup_queue::TYPE_CHAPTER_CLEAR, 3);
    // The entry with 10 steps behind whatever follows it, again and again: after the level-up come
    // the message, then 20, then chapter 3, and 10 is still waiting.
    EXPECT_TRUE(popup_queue_drain::pop());
    // This entry was pushed without an argument, which the log writes as "-".
    close_when_shown(popup_enums::POPUP_LEVELUP_CHARACTER, "-");
    close_when_shown(popup_enums::POPUP_COMMON, "tutorial done");
    close_when_shown(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, "20");
    close_when_shown(popup_enums::POPUP_CHAPTER_CLEAR, "3");
    // The chapter clear does not pop: the level challenge is still waiting.
    frames(30);
    // 37 is the chapter clear. The log was emptied before its hide, so a popped popup would have
    // added a second line.
    EXPECT_TRUE(log_.events.size() == 1 && log_.events[0] == "37 hidden");
    EXPECT_TRUE(popup_queue_drain::pop());
    close_when_shown(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, "10");
    EXPECT_FALSE(popup_queue_drain::pop());
}

TEST_F(popup_queue_test, two_dress_challenges_show_the_second_first_each_in_its_own_instance) {
    queue().push(popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE, 1);
    queue().push(popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE, 2);
    popup_queue_drain::pop();
    close_when_shown(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, "2");
    close_when_shown(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, "1");
    // The second popup is asked for inside the first one's onHide(), after popup::onHide() has
    // run. The first no longer counts by then, so a new instance is made instead of the old one
    // being shown again.
    EXPECT_EQ(2, made_count_[popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE]);
}

TEST_F(popup_queue_test, a_single_dress_challenge_and_a_league_entry_show_with_their_objects) {
    queue().push(popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE, 7);
    popup_queue_drain::pop();
    close_when_shown(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, "7");
    rt::payload league(rt::payload_record{{"current_league", 2}, {"prev_league", 0}});
    queue().push(popup_queue::TYPE_SURVIVAL_SET_LEAGUE, league);
    popup_queue_drain::pop();
    // A record is logged as "-" too, so its fields are checked on the kept argument instead.
    ASSERT_TRUE(frames_until([&] { return logged("47 show -"); }));
    EXPECT_EQ(2, instance(popup_enums::POPUP_SURVIVAL_SET_LEAGUE)->kept()["current_league"].as_int());
}

TEST_F(popup_queue_test, empty_reset_and_unknown_entries) {
    EXPECT_FALSE(popup_queue_drain::pop());
    queue().push(3, "no such type");
    // True means that an entry was taken, not that a popup appeared: the unknown type is used up
    // without showing anything.
    EXPECT_TRUE(popup_queue_drain::pop());
    EXPECT_FALSE(popup_queue_drain::pop());
    queue().push(popup_queue::TYPE_LEVEL_UP);
    queue().reset();
    EXPECT_FALSE(popup_queue_drain::pop());
    // These kinds need about two frames to show, so a popup opened by mistake would be in the log
    // by now.
    frames(5);
    EXPECT_TRUE(log_.events.empty());
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_LEVELUP_CHARACTER]);
}

}  // namespace
