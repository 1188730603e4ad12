// The notice popup on the built art, opened through the popup manager as
// the world map opens it: the automatic walk over the notices due today
// with its not-today box, the forced paging with its counter, the close
// that always resumes the map's chain, and picture pages fetched over real
// HTTP from a local server. The picture it leaves beside the build is for
// looking at the look.
#include "ui/popups/notice/notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/notice/info/notice_info_manager.h"
#include "logic/notice/notice_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/notice/save_data.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/text/fonts.h"
#include "support/http_test_server.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/notice/notice_popups.h"

namespace ui::popups::notice {
namespace {

namespace fs = std::filesystem;
using logic::game::game_enum;
using logic::notice::notice_data;
using logic::notice::notice_enum;
using logic::notice::info::calendar_day;
using logic::notice::info::notice_info_data;
using ui::popup::gpu::popup_enums;

// The month counts from 1 here but from 0 in rt::from_local, so the clock set in SetUp with 2027,
// 2, 14 stands on this same day, 14 March.
constexpr calendar_day TODAY{2027, 3, 14};
constexpr const char* PICTURE = "images/popups/notice/img/update.jpg";

logic::notice::notice_manager& notices() { return logic::notice::notice_manager::getInstance(); }
// Hands out the manager's own record by reference, so a test can both prepare a slot before
// opening the popup and read what the popup wrote. The index must be below MAX_COUNT.
notice_info_data& slot(std::uint32_t in_index) {
    return *logic::notice::info::notice_info_manager::getInstance().get_info(in_index);
}
// Each notice can be told apart by its idx: without a text, idx 3 reads "notice 3", and its last
// argument is 103, which the first test finds again as the slot's server time.
notice_data text_notice(std::uint32_t in_idx, std::uint32_t in_show_type, std::string in_text = "",
                        std::string in_url = "") {
    if (in_text.empty()) in_text = "notice " + std::to_string(in_idx);
    return notice_data(in_idx, notice_enum::TYPE_TEXT, in_text, "", in_show_type, 0, std::move(in_url), 100 + in_idx);
}

// Holds the popup in a fixed world: its own storage folder, a clock set to one morning, and
// listeners that count what the popup sends over the game bus.
class notice_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        // Set before a popup can close, because every close writes the store; it keeps those
        // writes inside the test's own folder.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        // Which notices are due depends on the day, so the wall clock is pinned. Ten in the
        // morning is far enough from midnight that the frames a test runs can't change the date.
        rt::loop::current().time().set_wall_ms(rt::from_local(2027, 2, 14, 10, 0));
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        // The files have to be under root_ before the atlas is registered and the popup opened.
        // PICTURE is also what the HTTP tests below serve.
        art.unpack(root_, {"images/popups/notice/notice.xml", "images/popups/notice/notice.png", PICTURE});
        art.register_atlas("common");
        notice_popups::install();
        auto& bus = logic::game::game_bus::getInstance();
        // The subscriptions are kept in a member so that the listeners stay in place for the whole
        // test.
        listeners_.push_back(bus.add_listener(game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [this](rt::event&) { ++resumes_; }));
        listeners_.push_back(bus.add_listener(game_enum::EVENT_SHOW_WEBPAGE, [this](rt::event& in_event) {
            pages_.push_back(in_event.data["data"]["url"].as_text());
        }));
    }
    void TearDown() override {
        // The popup goes first, while the atlas it draws from is still registered.
        popups().remove_item(popup_enums::POPUP_NOTICE);
        rt::asset_registry::main().remove_atlas("common");
        // The store a close wrote goes to disk off the loop.
        rt::local_store::wait_for_writes();
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<notice> popup() { return on_layer<notice>(common_lib::layer::layer_enum::LAYER_HELP); }
    // The payload is the bare mode flag: true pages through every notice, false walks only those
    // due today. It waits for the popup to be up, so it doesn't suit a case where the popup closes
    // at once.
    std::shared_ptr<notice> open(bool in_force) {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_NOTICE, rt::payload(in_force)));
        EXPECT_TRUE(until_shown<notice>([this] { return popup(); }));
        return popup();
    }
    // Runs a fixed 40 frames to let the close play out, then looks whether the layer still holds
    // the popup. The frames are spent on each call, even when it is already gone.
    bool closed() {
        frames(40);
        return popup() == nullptr;
    }
    // Two frames follow the tap so that its effect, such as a page change, can be checked right
    // after.
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // A hidden label counts as no text, so words left over in it can't pass for a page on show.
    static std::string shown_text(const notice& in_popup) {
        return in_popup.content_text()->visible() ? in_popup.content_text()->text() : "";
    }
    // What the next process reads from the store.
    static void read_store_afresh() {
        // The slots in memory are emptied first, so whatever a test finds in them after the load
        // can only have come from the store.
        for (std::uint32_t index = 0; index < notice_enum::MAX_COUNT; ++index) slot(index) = notice_info_data();
        ASSERT_TRUE(logic::notice::save_data::getInstance().load());
    }

    int resumes_ = 0;
    std::vector<std::string> pages_;
    std::vector<rt::subscription> listeners_;
};

// idx 0 was shown today (once a day), 1 shows always, 3 was never shown
// (once): 1, then 3, then the close.
TEST_F(notice_test, the_automatic_mode_walks_the_notices_due_today_and_the_box_marks_a_page_for_the_day) {
    notices().push(text_notice(0, notice_enum::SHOW_TYPE_ONCE_A_DAY));
    notices().push(text_notice(1, notice_enum::SHOW_TYPE_ALWAYS));
    notices().push(text_notice(3, notice_enum::SHOW_TYPE_ONCE));
    // This holds back idx 0: it is shown once a day and today's showing is already on record, so
    // the walk starts at idx 1.
    slot(0).set_last_show({2027, 3, 14});
    auto shown = open(false);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->is_force());
    EXPECT_EQ(1u, shown->notice_index());
    EXPECT_EQ("notice 1", shown_text(*shown));
    EXPECT_FALSE(shown->not_today_box()->check()) << "each page starts unticked";
    EXPECT_TRUE(shown->not_today_box()->visible());
    EXPECT_FALSE(shown->counter_text()->visible());
    EXPECT_FALSE(shown->arrow_right()->visible());

    // One tap does three things: it marks idx 1 for today, moves on to idx 3 and clears the tick
    // for the new page. The popup stays open, so the chain isn't resumed yet.
    tap(*shown->not_today_box()->button());
    EXPECT_EQ(3u, shown->notice_index()) << "ticking goes on to the next page due";
    EXPECT_FALSE(shown->not_today_box()->check());
    EXPECT_TRUE(slot(1).is_not_today(TODAY));
    EXPECT_EQ(0, resumes_);

    // Idx 3 is the last page due, so confirming it closes the popup instead of turning the page.
    tap(*shown->confirm_button()->btn());
    EXPECT_TRUE(closed());
    EXPECT_EQ(1, resumes_) << "the close resumes the map's chain once";
    read_store_afresh();
    EXPECT_TRUE(slot(1).is_not_today(TODAY));
    EXPECT_TRUE(slot(3).did_show_today(TODAY));
    EXPECT_EQ(103, slot(3).server_time());
    EXPECT_FALSE(slot(3).is_not_today(TODAY)) << "confirmed unticked: no mark";
    // No notice was pushed for idx 2, and the walk leaves such a gap without a record.
    EXPECT_FALSE(slot(2).did_show());

    // Later today nothing is due: 0 and 3 were shown, 1 is marked.
    EXPECT_TRUE(popups().show(popup_enums::POPUP_NOTICE, rt::payload(false)));
    EXPECT_TRUE(closed());
    EXPECT_EQ(2, resumes_);
}

// The three notices have idx 0, 2 and 4, so the counter can't be mistaken for the idx: it gives
// the place among the notices present, and idx 2 reads "2/3".
TEST_F(notice_test, the_forced_mode_pages_through_every_notice_and_counts_them) {
    notices().push(text_notice(0, notice_enum::SHOW_TYPE_ALWAYS));
    notices().push(text_notice(2, notice_enum::SHOW_TYPE_ONCE));
    notices().push(text_notice(4, 3));
    // Both records are there to be overridden: idx 2 is shown once and already was, and idx 0 is
    // marked not-today, yet the forced mode shows both.
    slot(2).set_last_show({2026, 1, 1});
    slot(0).set_not_today(TODAY);
    auto shown = open(true);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->not_today_box()->visible());
    ASSERT_TRUE(shown->counter_text()->visible());
    struct step {
        const std::shared_ptr<util::gpu::button>& arrow;
        std::uint32_t page;
        const char* counter;
    };
    EXPECT_EQ(0u, shown->notice_index()) << "a not-today mark does not hold the forced mode";
    EXPECT_EQ("1/3", shown->counter_text()->text());
    // The third step taps right on the last page and stays at "3/3", so the paging doesn't wrap
    // round. The left arrow then goes back one page.
    const step steps[] = {{shown->arrow_right(), 2, "2/3"},
                          {shown->arrow_right(), 4, "3/3"},
                          {shown->arrow_right(), 4, "3/3"},
                          {shown->arrow_left(), 2, "2/3"}};
    for (const step& each : steps) {
        tap(*each.arrow);
        EXPECT_EQ(each.page, shown->notice_index());
        EXPECT_EQ(each.counter, shown->counter_text()->text());
    }
    EXPECT_EQ("notice 2", shown_text(*shown));
    EXPECT_TRUE(slot(2).did_show_today(TODAY)) << "a notice shown once is shown here and recorded today";
    EXPECT_TRUE(slot(4).did_show_today(TODAY));

    // The confirm button closes from page "2/3": in the forced mode only the arrows turn pages.
    tap(*shown->confirm_button()->btn());
    EXPECT_TRUE(closed());
    EXPECT_EQ(1, resumes_);
    // Kept as the game has it: the hidden box stays ticked, so the last page
    // on show is marked for today.
    EXPECT_TRUE(slot(2).is_not_today(TODAY));
}

TEST_F(notice_test, with_nothing_to_show_it_closes_at_once_and_still_resumes_the_chain) {
    // The idx doubles as the page's slot, and 7 has none, so even the forced mode is left with
    // nothing to show.
    notices().push(text_notice(7, notice_enum::SHOW_TYPE_ALWAYS));
    EXPECT_TRUE(popups().show(popup_enums::POPUP_NOTICE, rt::payload(true)));
    EXPECT_TRUE(closed()) << "idx 7 has no page";
    EXPECT_EQ(1, resumes_);
    read_store_afresh();  // the store is written on every close
}

TEST_F(notice_test, a_text_page_opens_its_web_page_and_stays) {
    notices().push(text_notice(0, 0, "이벤트 안내", "https://kolu.example/event"));
    notices().push(text_notice(1, 0, "no link"));
    auto shown = open(false);
    ASSERT_TRUE(shown);
    tap(*shown->content_text());
    EXPECT_EQ(std::vector<std::string>{"https://kolu.example/event"}, pages_);
    EXPECT_EQ(0u, shown->notice_index()) << "the popup stays on the page";
    // In the automatic mode confirming goes on to the next notice due, here idx 1, which has no
    // link. The count of opened pages then has to stay at 1.
    tap(*shown->confirm_button()->btn());
    tap(*shown->content_text());
    EXPECT_EQ(1u, pages_.size()) << "a page without a link opens nothing";
}

// Adds a local HTTP server with one picture on it. Any other path on that server is a failed
// fetch, which the fallback test relies on.
class notice_picture_test : public notice_test {
public:
    void SetUp() override {
        notice_test::SetUp();
        // Read after the base SetUp, which is what unpacks the picture into root_.
        std::ifstream file(root_ / PICTURE, std::ios::binary);
        kolu_test::http_test_answer picture;
        picture.body.assign(std::istreambuf_iterator<char>(file), {});
        picture.content_type = "image/jpeg";
        pictures_.answer("/notice/event.jpg", picture);
    }
    // A fetch needs the loop to run and the popup needs frames to react, so each round draws a
    // frame before it asks whether the condition holds.
    bool pump(const std::function<bool()>& in_done) {
        return kolu_test::pump_until(rt::loop::current(), [&] {
            phone_.frame();
            return in_done();
        });
    }
    kolu_test::http_test_server pictures_;
};

TEST_F(notice_picture_test, a_picture_page_is_fetched_over_http_and_stretched_over_the_frame) {
    notices().push(notice_data(0, notice_enum::TYPE_IMAGE, "", pictures_.url("/notice/event.jpg"), 0, 0,
                               "https://kolu.example/event", 1));
    notices().push(text_notice(3, 0, "봄맞이 이벤트!\n매일 접속하고 선물을 받으세요."));
    auto shown = open(true);
    ASSERT_TRUE(shown);
    // content_image() is null until a picture has arrived, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(pump([&] { return shown->content_image() && shown->content_image()->visible(); }));
    EXPECT_FALSE(circle_up()) << "the circle goes with the picture's arrival";
    // The size is the frame's, not the picture's own: the page stretches it in both directions.
    EXPECT_EQ(notice::CONTENT_WIDTH, shown->content_image()->width());
    EXPECT_EQ(notice::CONTENT_HEIGHT, shown->content_image()->height());
    EXPECT_FALSE(shown->content_text()->visible());
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "notice.png");
    tap(*shown->content_image());
    EXPECT_EQ(std::vector<std::string>{"https://kolu.example/event"}, pages_);

    tap(*shown->arrow_right());
    EXPECT_EQ(3u, shown->notice_index());
    // The image object outlives the page change and is only hidden, which is why it can still be
    // asked here.
    EXPECT_FALSE(shown->content_image()->visible()) << "a text page hides the picture";
    EXPECT_TRUE(shown->content_text()->visible());
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "notice_text.png");
}

TEST_F(notice_picture_test, a_picture_that_fails_or_is_no_web_address_falls_back_to_the_text_and_frees_the_circle) {
    notices().push(notice_data(0, notice_enum::TYPE_IMAGE, "사진을 불러오지 못했어요", pictures_.url("/missing.jpg"), 0,
                               0, "", 0));
    // The file does exist, so a loader given this path could well show it. Only the popup's own
    // refusal of a path that is no web address explains the text page.
    notices().push(notice_data(1, notice_enum::TYPE_IMAGE, "local", (root_ / PICTURE).string(), 0, 0, "", 0));
    auto shown = open(false);
    ASSERT_TRUE(shown);
    // The circle goes on failure as well as on success, so its end marks the moment when the
    // fallback text can be checked.
    ASSERT_TRUE(pump([&] { return !circle_up(); }));
    EXPECT_EQ("사진을 불러오지 못했어요", shown_text(*shown));
    EXPECT_EQ(nullptr, shown->content_image());

    // Taken after the first fetch has ended, so an equal count later means that the second page
    // asked the server for nothing.
    const std::size_t asked = pictures_.received_count();
    tap(*shown->confirm_button()->btn());
    EXPECT_EQ(1u, shown->notice_index());
    EXPECT_FALSE(circle_up());
    EXPECT_EQ("local", shown_text(*shown)) << "a local path never reaches the loader";
    EXPECT_EQ(nullptr, shown->content_image());
    EXPECT_EQ(asked, pictures_.received_count());
    tap(*shown->confirm_button()->btn());
    EXPECT_TRUE(closed());
    EXPECT_EQ(1, resumes_);
}

}  // namespace
}  // namespace ui::popups::notice
