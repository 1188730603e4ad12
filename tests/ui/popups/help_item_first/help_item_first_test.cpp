// The first-use help of an item, drawn from the built art: the item's
// picture and the sentence naming it, no overlay, taps beside it left to
// what lies below, and a close button that acts once.
#include "ui/popups/help_item_first/help_item_first.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "../built_art.h"
#include "logic/help/itutorial_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::help_item_first {
namespace {

using logic::item::item_enum;
using ui::popup::gpu::popup_enums;

// Stands in for the tutorial engine: the popup asks whether the item guide
// plays and moves it on.
struct guide_port : logic::help::itutorial_manager {
    // The lesson type reported as playing; 0 stands for none.
    std::uint32_t playing = 0;
    // Counts the calls of next_step(), the one effect the tests read back.
    int next_steps = 0;
    // A query for type 0 asks whether any lesson plays. With playing at 12, the queries 0 and 12
    // give true and 2 gives false; with playing at 0 even the query 0 gives false.
    bool is_playing(std::uint32_t in_type) const override { return 0 != playing && (0 == in_type || playing == in_type); }
    bool is_playing_game_tuto() const override { return false; }
    std::uint32_t current_type() const override { return playing; }
    std::uint32_t current_step() const override { return 0; }
    bool show(std::uint32_t, rt::payload) override { return false; }
    // Reports success whatever the arguments, and leaves playing as it is, so a second call from
    // the popup would be counted too.
    bool next_step(double, rt::payload) override {
        ++next_steps;
        return true;
    }
    bool end() override { return false; }
    bool check_start_story_when_game_ready(const logic::world::data::world_data*, std::int32_t) override {
        return false;
    }
    // The callback is dropped and an empty subscription returned, so no state change is ever
    // reported.
    rt::subscription listen_state_change(std::function<void(const logic::help::tutorial_state_change&)>) override {
        return {};
    }
};

// Opens the popup straight through the popup manager, with the item index as payload, and reads
// back its text, picture and state. open() does the waiting, so the tests start from a popup whose
// opening tween is over. Two views of its end are used: is_up() asks the manager and turns false
// as closing starts, while shown() looks on the layer and turns null once the popup is gone.
// guide_port takes the tutorial's place only in the test that installs it.
class help_item_first_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        // Only the bridge and thunder pictures are unpacked; a test that expects the picture of
        // another item has to add it here.
        art_.unpack(root_, {"images/popups/help_item_first/help_item_first.xml",
                            "images/popups/help_item_first/help_item_first.png",
                            "images/popups/help/img/item/item_bridge.jpg", "images/popups/help/img/item/item_thunder.jpg"});
        for (const char* atlas : {"common", "outgame", "ingame"}) art_.register_atlas(atlas);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        logic::lang::lang_manager::getInstance().set_lang(0);
        help_item_first::install();
    }
    void TearDown() override {
        for (const char* atlas : {"common", "outgame", "ingame"}) rt::asset_registry::main().remove_atlas(atlas);
        popup_fixture::TearDown();
    }

    std::shared_ptr<help_item_first> shown() {
        const auto holder = layer(common_lib::layer::layer_enum::LAYER_HELP);
        for (int i = holder->num_children() - 1; i >= 0; --i)
            if (auto popup = std::dynamic_pointer_cast<help_item_first>(holder->child_at(i))) return popup;
        return nullptr;
    }
    bool is_up() { return popups().is_show(popup_enums::POPUP_HELP_ITEM_FIRST); }
    // Opens it with the item and waits until its picture is in place (or
    // for two seconds when it has none).
    std::shared_ptr<help_item_first> open(std::uint32_t in_item) {
        popups().show(popup_enums::POPUP_HELP_ITEM_FIRST, rt::payload(in_item));
        // The order of the two conditions matters: shown() is followed only once the manager
        // reports the popup as up. A tween_state() of 0 marks the end of the opening.
        EXPECT_TRUE(frames_until([this] { return is_up() && 0 == shown()->tween_state(); }));
        // The result is dropped on purpose. An item without a picture lets this wait run out and
        // still gets its popup back, so tests that need the picture assert it themselves.
        frames_until([this] { return shown() && shown()->picture(); });
        return shown();
    }
    void tap(const std::shared_ptr<rt::display_object>& in_object) {
        const rt::rect box = in_object->bounds_in(screen().get());
        down(box.x + box.width / 2, box.y + box.height / 2);
        up(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Builds the expected text from the same language entry and item table the game uses, so the
    // tests hold no literal wording.
    static std::string sentence(std::uint32_t in_item) {
        return logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_HELP_ITEM_FIRST_DESC),
                                              {logic::item::item_info_manager::getInstance().get_name(in_item)});
    }

    ui_test::built_art art_;
};

TEST_F(help_item_first_test, pictures_the_item_and_names_it_without_an_overlay) {
    for (std::uint32_t item : {item_enum::ITEM_BRIDGE, item_enum::ITEM_THUNDER}) {
        auto popup = open(item);
        ASSERT_TRUE(popup) << item;
        EXPECT_EQ(item, popup->item_index());
        EXPECT_EQ(sentence(item), popup->desc()->text());
        // Not covered by the check above: if the language entry had no place for the name, both
        // sides there would still be equal.
        EXPECT_NE(std::string::npos, popup->desc()->text().find(logic::item::item_info_manager::getInstance().get_name(item)));
        ASSERT_TRUE(popup->picture()) << "thunder, index 0, is an item like any other";
        EXPECT_DOUBLE_EQ(284, popup->picture()->width());
        EXPECT_FALSE(popup->dark());
        tap(popup->close_button());
        frames(40);
        // Also clears the way for the next round, whose shown() would otherwise find this popup.
        EXPECT_FALSE(shown()) << "gone once hidden";
    }
}

TEST_F(help_item_first_test, taps_beside_it_never_close_it_and_the_close_acts_once) {
    auto popup = open(item_enum::ITEM_BRIDGE);
    ASSERT_TRUE(popup);
    down(10, 10);
    up(10, 10);
    // The other tests here expect a closed popup to be gone after 40 frames, so still being up
    // after as many means that no close was begun.
    frames(40);
    ASSERT_TRUE(is_up());
    tap(popup->close_button());
    // The manager drops it on the press itself, while the object is still closing. The local
    // pointer keeps it alive for the second press, which must do nothing more.
    EXPECT_FALSE(is_up()) << "closing";
    tap(popup->close_button());
    frames(40);
    EXPECT_FALSE(shown());
}

// The item guide (tutorial 12) waits on the close to resume the run; any
// other lesson, or none, is left alone.
TEST_F(help_item_first_test, the_close_moves_the_item_guide_on_once_and_nothing_else) {
    guide_port port;
    // The getter hands out a reference to the local port, so it is taken back at the end of the
    // test, before port goes out of scope.
    logic::help::itutorial_manager::set([&port]() -> logic::help::itutorial_manager& { return port; });
    // Three rounds with two presses each: lesson 12 must be moved on exactly once, lesson 2 and no
    // lesson not at all. The counter starts from 0 in each round.
    for (const std::uint32_t playing : {12u, 2u, 0u}) {
        port.playing = playing;
        port.next_steps = 0;
        auto popup = open(item_enum::ITEM_BRIDGE);
        ASSERT_TRUE(popup) << playing;
        tap(popup->close_button());
        tap(popup->close_button());
        frames(40);
        EXPECT_FALSE(shown()) << playing;
        EXPECT_EQ(12u == playing ? 1 : 0, port.next_steps) << playing;
    }
    logic::help::itutorial_manager::set({});
}

TEST_F(help_item_first_test, an_item_the_table_lacks_shows_an_empty_name_and_no_picture) {
    // Index 55 has no entry in the item table. open() lets its picture wait run out here, which
    // makes the missing picture below a settled result and not one that is merely late.
    auto popup = open(55);
    ASSERT_TRUE(popup);
    EXPECT_EQ(sentence(55), popup->desc()->text());
    EXPECT_FALSE(popup->picture());
}

TEST_F(help_item_first_test, as_a_player_sees_it) {
    // open() has already waited for the tween and the picture, so the screenshot shows the
    // finished popup.
    ASSERT_TRUE(open(item_enum::ITEM_BRIDGE));
    const auto png = rt::picture_encoder::png(phone_.app().screenshot());
    ASSERT_TRUE(png);
    const auto dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "help_item_first_43.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

}  // namespace
}  // namespace ui::popups::help_item_first
