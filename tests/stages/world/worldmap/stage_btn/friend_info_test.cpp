// The friends' faces on the stage buttons: placed from the friends' stage
// answer at the stage each is to play next, stacked and folded, unfolded
// by a tap on a stack and folded again by a touch on the map, and placed
// anew when a later answer moves a friend on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/user_pic/user_pic.h"

namespace world_test {
namespace {

using logic::friend_::friend_connect_manager;
using logic::friend_::friend_data;
using logic::friend_::friend_manager;
using stages::world::worldmap::stage_btn::friend_info::friend_info_list;

struct friend_info_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            if (ui::popup::gpu::popup_enums::POPUP_PROFILE != in_kind)
                return ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_argument);
            profiles_.push_back(in_argument.as_text());
            return true;
        });
    }
    // Friends, each with the stage level last cleared (its next one is
    // where the face stands) and the costume set.
    static void friends_at(const std::vector<std::pair<std::string, int>>& in_last_cleared) {
        std::vector<std::string> answer{"0"};
        for (const auto& [uid, level] : in_last_cleared) {
            friend_manager::getInstance().push_installed_user_data(
                friend_data(uid, "", "", "name_" + uid, "", "", "", false, true));
            for (const std::string& field : {uid, std::to_string(level), std::string("0"), std::string("0"),
                                             std::to_string(level % 5)})
                answer.push_back(field);
        }
        friend_connect_manager::getInstance().on_get_friends_stage_ans(answer);
    }
    static friend_info_list* faces_at(std::uint32_t in_level) {
        return button_at_level(in_level)->get_friend_info_list();
    }
    static std::vector<std::string> uids_at(std::uint32_t in_level) {
        std::vector<std::string> uids;
        for (const auto& face : faces_at(in_level)->faces()) uids.push_back(face->data().uid());
        return uids;
    }
    // A press and release on the middle of the object.
    void tap(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
        frames(2);
    }

    std::vector<std::string> profiles_;
};

TEST_F(friend_info_test, faces_stand_at_the_stage_each_friend_plays_next_folded_in_a_stack) {
    ASSERT_TRUE(load_tables());
    open();
    EXPECT_FALSE(map()->refresh_friend_challenge_stage()) << "no friends' stages yet, as offline";
    for (const auto& each : map()->map_vec())
        for (const auto& button : each->stage_btns()->buttons())
            if (auto* list = button->get_friend_info_list()) { EXPECT_TRUE(list->faces().empty()); }

    // The answer arrives while the map shows.
    friends_at({{"a", 2}, {"b", 2}, {"c", 2}, {"d", 0}});
    EXPECT_EQ(uids_at(3), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(uids_at(1), std::vector<std::string>{"d"});
    friend_info_list* stack = faces_at(3);
    EXPECT_TRUE(stack->is_fold());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stack->faces()[i]->x(), 5.0 * static_cast<double>(i));
        EXPECT_EQ(stack->faces()[i]->y(), 5.0 * static_cast<double>(i));
    }
    EXPECT_EQ(stack->child_index(stack->faces()[0].get()), 2) << "the first face is on top";
    EXPECT_GT(stack->faces()[0]->height(), 0);
    EXPECT_NE(stack->faces()[1]->pic()->pic(), nullptr) << "the face of the friend's costume set";
}

TEST_F(friend_info_test, a_tap_unfolds_a_stack_and_a_tap_on_an_open_column_or_a_lone_face_opens_the_profile) {
    ASSERT_TRUE(load_tables());
    open();
    friends_at({{"a", 4}, {"b", 4}, {"c", 4}, {"d", 6}});
    friend_info_list* stack = faces_at(5);
    // Touches reach the map once the loading tips have gone.
    ASSERT_TRUE(frames_until([] { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); }));
    tap(*stack->faces()[0]->pic());
    EXPECT_FALSE(stack->is_fold());
    EXPECT_TRUE(profiles_.empty());
    const double h = stack->faces()[0]->height();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stack->faces()[i]->x(), 0);
        EXPECT_EQ(stack->faces()[i]->y(), static_cast<double>(i) * (h - 5));
    }
    auto* layer = dynamic_cast<rt::container*>(stack->parent());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->child_index(stack), layer->num_children() - 1) << "the open column is above the other lists";

    tap(*stack->faces()[2]->pic());
    EXPECT_EQ(profiles_, std::vector<std::string>{"c"});
    EXPECT_FALSE(stack->is_fold());

    // A touch on the map away from the faces folds the column again.
    phone_.app().tap(20, 1000);
    frames(2);
    EXPECT_TRUE(stack->is_fold());

    tap(*faces_at(7)->faces()[0]->pic());
    EXPECT_EQ(profiles_, (std::vector<std::string>{"c", "d"})) << "a lone face opens at once";

    // So does a tap on a stage of its world.
    stack->click("a");
    ASSERT_FALSE(stack->is_fold());
    button_at_level(2)->click_btn();
    EXPECT_TRUE(stack->is_fold());
}

TEST_F(friend_info_test, a_later_answer_moves_the_faces_and_a_stage_holds_ten_at_most) {
    ASSERT_TRUE(load_tables());
    open();
    friends_at({{"a", 2}, {"b", 2}});
    friends_at({{"a", 4}});
    EXPECT_EQ(uids_at(3), std::vector<std::string>{"b"});
    EXPECT_EQ(uids_at(5), std::vector<std::string>{"a"});

    std::vector<std::pair<std::string, int>> crowd;
    for (int i = 0; i < 12; ++i) crowd.emplace_back("f" + std::to_string(i), 6);
    friends_at(crowd);
    EXPECT_EQ(faces_at(7)->faces().size(), friend_info_list::MAX_COUNT);
    EXPECT_EQ(uids_at(7).back(), "f9");
}

}  // namespace
}  // namespace world_test
