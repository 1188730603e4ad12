// The chapter-clear popup from the popup queue: the chapter's number, name
// and pictures, the shared text, and the next queued popup after it.
#include "ui/popups/chapter_book/chapter_book_fixture.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/popup_queue.h"
#include "support/screenshot_file.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/chapter_clear/chapter_clear.h"

namespace chapter_book_test {
namespace {

using logic::game::popup_queue;
using ui::popup::popup_queue_drain;
using ui::popups::chapter_clear::chapter_clear;

// Records what the popup hands over for sharing instead of sharing it. The two lists grow
// together, one entry each per event, so equal positions belong to the same share.
struct chapter_clear_test : chapter_book_fixture {
    void SetUp() override {
        chapter_book_fixture::SetUp();
        ASSERT_TRUE(load_tables());
        open();
        share_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_SHARE, [this](rt::event& in_event) {
            shared_.push_back(in_event.data["data"]["str"].as_text());
            share_img_.push_back(in_event.data["data"]["img_url"].as_text());
        });
    }
    void TearDown() override {
        // The queue is emptied before the popup is removed, so that no queued popup can follow the
        // removal into the teardown.
        popup_queue::getInstance().reset();
        popups().remove_item(popup_enums::POPUP_CHAPTER_CLEAR);
        chapter_book_fixture::TearDown();
    }
    std::shared_ptr<chapter_clear> shown_clear() {
        EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_CHAPTER_CLEAR); }));
        // The popup counts as shown before it has settled, hence the extra frames before it is
        // read or photographed.
        frames(40);
        return find_popup<chapter_clear>();
    }

    rt::subscription share_;
    std::vector<std::string> shared_;
    std::vector<std::string> share_img_;
};

// Two clears are queued but pop() is called once, so the second popup can come only from the first
// one's closing.
TEST_F(chapter_clear_test, a_queued_clear_names_the_chapter_shares_the_whole_screen_and_lets_the_next_one_follow) {
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(world_of(2)));
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(world_of(3)));
    ASSERT_TRUE(popup_queue_drain::pop());
    auto popup = shown_clear();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->world_index(), world_of(2));
    EXPECT_EQ(popup->chapter_text()->text(), "챕터 2");
    EXPECT_EQ(popup->name_text()->text(), row_of(2).name());
    EXPECT_EQ(popup->pass_text()->text(), "통과");
    EXPECT_TRUE(frames_until([&] { return popup->page_picture() && popup->chapter_picture(); }));
    kolu_test::save_screenshot(phone_.app().screenshot(), "chapter_clear.png");

    // The chapter's name from the table is set between two fixed parts, so the expected text
    // follows the table if the name changes.
    const std::string expected = "콜루와 함께 달려요!\n콜루가 챕터를 클리어했어요!\n" + row_of(2).name() + "에서 만나요!";
    EXPECT_EQ(popup->share_text(), expected);
    popup->share();
    // The second call must add no event; the size of 1 below would otherwise be 2.
    popup->share();  // one tap per showing
    ASSERT_EQ(shared_.size(), 1u);
    EXPECT_EQ(shared_.front(), expected);
    EXPECT_EQ(share_img_.front(), "") << "no picture address: the screen itself is shared";

    ASSERT_TRUE(frames_until([] { return nullptr == find_popup<chapter_clear>() || is_up(popup_enums::POPUP_CHAPTER_CLEAR); }));
    auto next = shown_clear();
    ASSERT_NE(next, nullptr) << "closing it shows the next queued popup";
    // Both popups are of the same class, so the world index is what tells the second from the
    // first.
    EXPECT_EQ(next->world_index(), world_of(3));
    EXPECT_EQ(next->chapter_text()->text(), "챕터 3");
}

// The index 99 stands for a world with no records. The popup still opens, and the share text keeps
// its fixed parts around an empty name.
TEST_F(chapter_clear_test, a_world_without_records_shows_empty_texts_and_shares_an_empty_name) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_CHAPTER_CLEAR, rt::payload(99)));
    auto popup = shown_clear();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chapter_text()->text(), "");
    EXPECT_EQ(popup->name_text()->text(), "");
    // Gives a picture time to arrive, so that the null below means none was loaded and not that it
    // was still on its way.
    frames(30);
    EXPECT_EQ(popup->page_picture(), nullptr);
    EXPECT_EQ(popup->share_text(), "콜루와 함께 달려요!\n콜루가 챕터를 클리어했어요!\n에서 만나요!");
}

}  // namespace
}  // namespace chapter_book_test
