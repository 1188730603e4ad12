// The heroine on the start information's item step opens the dress room
// (popup 16) over it, and closing the room leaves the player where they
// were: the start information still open on its item step.
#include <gtest/gtest.h>

#include <memory>

#include "logic/dress_room/local_data.h"
#include "start_info_fixture.h"
#include "ui/dress_room/dress_room.h"

namespace ui::popups::start_info {
namespace {

// Adds what the dress room needs to the start information fixture: its art, its table and its
// registration as a popup.
class start_info_dress_room_test : public ui_test::start_info_fixture {
public:
    void SetUp() override {
        start_info_fixture::SetUp();
        art_.unpack(root_, {"images/dress_room/dress_room.xml", "images/dress_room/dress_room.png",
                            "images/dress_card/dress_card.xml", "images/dress_card/dress_card.png"});
        // The shipped table is copied to the place in the temporary root the loader reads from, so
        // it must be there before load_table runs.
        kolu_test::resource_dirs::write(
            root_ / "data/kolly_dress_room.json",
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/dress_room.json"));
        auto& parts = logic::dress_room::local_data::getInstance();
        // The table is a singleton and may still be filled from an earlier test in the same
        // process, so it is loaded only when empty.
        if (parts.data().empty()) load_table(parts);
        ui::dress_room::dress_room::install();
        // With all helps seen, no help popup can come up and catch the taps.
        seen_all_helps();
    }
    void TearDown() override {
        for (unsigned kind : {ui::popup::gpu::popup_enums::POPUP_DRESS_ROOM,
                              ui::popup::gpu::popup_enums::POPUP_DRESS_ROOM_CARD})
            popups().remove_item(kind);
        start_info_fixture::TearDown();
    }
    // Looked up on every call, so a null result also tells that the room has left its layer.
    std::shared_ptr<ui::dress_room::dress_room> room() {
        return on_layer<ui::dress_room::dress_room>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM);
    }
};

TEST_F(start_info_dress_room_test, the_heroine_opens_the_dress_room_and_closing_it_returns_to_the_start_info) {
    auto shown = open_items(STAGE_PLAIN);
    ASSERT_TRUE(shown);
    const auto& heroine = shown->item_step()->heroine();
    ASSERT_TRUE(heroine);
    tap_on(*heroine);
    ASSERT_TRUE(until_shown<ui::dress_room::dress_room>([this] { return room(); }));
    frames(40);
    EXPECT_EQ(0, room()->select_full_set_index()) << "opened without an argument, on the worn set";
    // Comparing pointers shows it is the same popup as before, not a new one opened in its place.
    EXPECT_EQ(shown, popup()) << "the start information stays beneath";

    tap_on(*room()->close_button());
    frames(60);
    // Holds whether the closed room was taken off the layer or only hidden.
    EXPECT_FALSE(room() && room()->visible());
    ASSERT_EQ(shown, popup());
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(start_info::STEP_ITEM, shown->current_step()) << "back on the step the heroine was tapped on";
    // open_items has pressed the start button once, so zero also shows that this press only turned
    // to the items and started no stage.
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(0, backs_);
}

}  // namespace
}  // namespace ui::popups::start_info
