#pragma once
// The world screen with the map's clips playing (the skeleton clock moves
// with every frame, as the program's GPU root moves it), the chapter
// popups installed and the shipped tables loaded. Before the next test the
// map's background loads still under way are let finish, and the popups
// in_popups name are taken off.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "runtime/skeleton/skeleton_clock.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "ui/popups/chapter_book/chapter_popups.h"

namespace world_test {

class map_clips_fixture : public world_fixture {
public:
    explicit map_clips_fixture(std::initializer_list<unsigned> in_popups = {}) : popups_(in_popups) {}

    void SetUp() override {
        world_fixture::SetUp();
        ui::popups::chapter_book::chapter_popups::install();
        skeleton_clock_ = kolu_test::game_screens::gpu()->add_listener(
            rt::display_events::ENTER_FRAME, [](rt::event&) { rt::skeleton_clock::main().advance_sec(1.0 / 60); });
        ASSERT_TRUE(load_tables());
    }
    void TearDown() override {
        // Loads still under way would answer into the next test.
        if (map()) frames_until([] { return 0 == map()->bg_loading_count(); });
        frames(30);
        for (unsigned kind : popups_) ui::popup::gpu::popup_manager::getInstance().remove_item(kind);
        world_fixture::TearDown();
    }

private:
    std::vector<unsigned> popups_;
    rt::subscription skeleton_clock_;
};

}  // namespace world_test
