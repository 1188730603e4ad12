// Headless pictures of the end of a stage as the run shows it: the end
// scenery scrolled into place over a meadow with its road, the finish line,
// the gate, the companions and the reward. Kept beside the build as
// shots/end_scenery_<n>.png for the eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "logic/reward/reward_enum.h"
#include "ui/figure/friend/friend_list.h"
#include "runtime/app/app.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/game_end_fixture.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/game_end/scene/nightmare_entrance.h"
#include "stages/game/game_end/scene/normal.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::game_end {
namespace {

constexpr std::uint32_t MEADOW = 0x95D46AFF;
constexpr std::uint32_t ROAD = 0xD9B98CFF;

class end_scenery_shot_test : public stages_test::game_end_fixture {
protected:
    end_scenery_shot_test() {
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/pet/cook.pack", "images/skeleton_anim/pet/cooking_front.pack",
                                    "images/skeleton_anim/pet/lock_killer.pack",
                                    "images/skeleton_anim/pet/lock_killer_front.pack",
                                    "images/skeleton_anim/worldmap/world6/fairy.pack"});
        // The meadow and its road, where the board ran.
        rt::bitmap ground(768, 1366, MEADOW);
        for (int y = 0; y < 1366; ++y)
            for (int x = 222; x < 546; ++x) ground.set_pixel(x, y, ROAD);
        phone_.stage().add_child(std::make_shared<rt::image>(rt::texture::from_bitmap(std::move(ground))));
        for (const auto& layer : {std::static_pointer_cast<rt::display_object>(holder_),
                                  std::static_pointer_cast<rt::display_object>(line_),
                                  std::static_pointer_cast<rt::display_object>(friends_),
                                  std::static_pointer_cast<rt::display_object>(gate_)})
            phone_.stage().add_child(layer);
        friends_->hide();
    }
    ~end_scenery_shot_test() override {
        holder_->clear();
        line_->clear();
        gate_->clear();
        friends_->clear();
    }

    // The carpet's scroll from the top, then a moment of the clips playing.
    void scroll_in() {
        gate_->show();
        while (holder_->update(35)) {
            gate_->update(35);
            line_->move(35);
            friends_->move(35);
        }
        play(0.6);
    }
    void save(const std::string& in_name) {
        const rt::bitmap shot = phone_.screenshot();
        const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(shot, (folder / ("end_scenery_" + in_name + ".png")).string()));
        // The scenery covers more than the bare meadow and road.
        int drawn = 0;
        for (int y = 0; y < 1366; y += 8)
            for (int x = 0; x < 768; x += 8)
                if (shot.pixel(x, y) != MEADOW && shot.pixel(x, y) != ROAD) ++drawn;
        EXPECT_GT(drawn, 2000) << in_name;
    }
    static logic::reward::reward_data gold() {
        logic::reward::reward_data data;
        data.set_type(logic::reward::reward_enum::TYPE_GOLD);
        return data;
    }

    std::shared_ptr<game_end> holder_ = std::make_shared<game_end>();
    std::shared_ptr<obj::finish_line> line_ = std::make_shared<obj::finish_line>();
    std::shared_ptr<obj::gate> gate_ = std::make_shared<obj::gate>();
    std::shared_ptr<::ui::figure::friend_::friend_list> friends_ =
        std::make_shared<::ui::figure::friend_::friend_list>();
};

TEST_F(end_scenery_shot_test, a_won_stage_of_world_3_and_a_lost_one_of_world_6) {
    ASSERT_TRUE(pump([&] { return !line_->obj_vec().empty(); }));
    play(0.5);
    // World 3, won: the gift box waits on the road, the friends stand by.
    holder_->show(3);
    holder_->normal()->set_reward(gold(), true, false);
    line_->reset();
    line_->show();
    line_->set_y(-507 + 700 + 260);
    friends_->show();
    friends_->set_result(true);
    scroll_in();
    save("world3_won");

    // World 6, lost: the lock tiles close the road, the friends cry.
    holder_->show(6);
    holder_->set_visible_light(false);
    holder_->normal()->set_reward(gold(), false, false);
    holder_->normal()->show_obstacle();
    holder_->normal()->show_fail_emotion(384 + 40, 900 - 70);
    line_->reset();
    friends_->set_result(true);
    friends_->set_fail();
    scroll_in();
    save("world6_lost");

    // World 8 with its paper boxes and flowers, the fairy beside the friends.
    holder_->show(8);
    holder_->normal()->set_reward(gold(), true, false);
    friends_->set_result(true);
    friends_->lily()->set_position(470, 420 - 700);
    friends_->lily()->show();
    scroll_in();
    save("world8_won");
    // The friends turn their backs and walk off up the road with her.
    friends_->set_view(false);
    for (int step = 0; step < 12; ++step) friends_->result_move(12);
    play(0.3);
    save("world8_walk");
}

TEST_F(end_scenery_shot_test, the_two_story_endings) {
    holder_->show_jack_home();
    gate_->hide();
    ASSERT_TRUE(pump([&] { return holder_->jack_home()->door() != nullptr; }));
    while (holder_->update(35)) {
    }
    play(0.6);
    save("jack_home");

    holder_->show_nightmare_entrance();
    auto nightmare = holder_->nightmare_entrance();
    ASSERT_TRUE(pump([&] { return nightmare->talk_left() != nullptr; }));
    nightmare->set_visible_talk(true);
    nightmare->set_talk("You came all this way...", "The nightmare waits inside.");
    while (holder_->update(35)) {
    }
    play(0.6);
    save("nightmare_entrance");
}

}  // namespace
}  // namespace stages::game::game_end
