/*
 * Checks the two layer stacks of the screen, one for the GPU display tree and one for the classic
 * tree, reached through the static accessors of game_screens. Making a game_screens sets up the
 * layers for a given screen size; after that, objects are put on a layer by its id and taken off
 * again. A layer's id is also its child index, so ids decide what is drawn above what. The tests
 * read the result from the parents and child indexes of plain containers.
 */
#include "common_lib/layer/gpu/layer_manager.h"

#include <gtest/gtest.h>

#include "common_lib/layer/layer_manager.h"
#include "runtime/display/container.h"
#include "support/app/game_screens.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::layer::layer_id;
using kolu_test::game_screens;

// No game_screens is made here, so neither stack has layers. Adding and removing report false, and
// the node is left without a parent.
TEST(layer_manager, before_init_layer_nothing_can_be_put_on_a_layer) {
    auto node = std::make_shared<rt::container>();
    EXPECT_FALSE(game_screens::gpu()->add_obj(layer_enum::LAYER_POPUP, node));
    EXPECT_FALSE(game_screens::classic()->add_obj(layer_enum::LAYER_POPUP, node));
    EXPECT_FALSE(game_screens::gpu()->remove_obj(layer_enum::LAYER_POPUP, node.get()));
    EXPECT_EQ(nullptr, node->parent());
}

TEST(layer_manager, both_trees_hold_23_layers_in_id_order_scaled_to_a_1080_wide_screen) {
    game_screens phone(1080, 1920);
    // Both stacks are cast to their common base so that the same checks run on each.
    for (const auto& manager : {std::static_pointer_cast<common_lib::layer::layer_stack>(game_screens::gpu()),
                                std::static_pointer_cast<common_lib::layer::layer_stack>(game_screens::classic())}) {
        // The factor is the screen width over the design width: 1080 / 768 = 1.40625. The height
        // uses the same factor, so 1920 pixels are about 1365 units.
        EXPECT_DOUBLE_EQ(1.40625, manager->scale_x());
        EXPECT_DOUBLE_EQ(1.40625, manager->scale_y());
        ASSERT_EQ(23, manager->num_children());
        // Layer 0 is the first child and layer 22 the last, so a higher id is drawn later and lies
        // on top. MAX_LAYER names no layer and gives null.
        for (unsigned i = 0; i < 23; ++i) EXPECT_EQ(manager->child_at(static_cast<int>(i)), manager->get_layer(layer_id{i}));
        EXPECT_EQ(nullptr, manager->get_layer(layer_enum::MAX_LAYER));
        // A second init makes no second set of layers.
        EXPECT_TRUE(manager->init_layer());
        EXPECT_EQ(23, manager->num_children());
    }
    // The design width fills the screen: 768 units are 1080 pixels.
    auto node = std::make_shared<rt::container>();
    ASSERT_TRUE(game_screens::gpu()->add_obj(layer_enum::LAYER_POPUP, node));
    EXPECT_DOUBLE_EQ(1080, node->local_to_global({768, 0}).x);
}

TEST(layer_manager, the_top_gpu_layer_draws_above_every_other_and_every_classic_layer_above_it) {
    game_screens phone(1080, 1920);
    auto on_stage_layer = std::make_shared<rt::container>();
    auto on_web_layer = std::make_shared<rt::container>();
    auto on_classic = std::make_shared<rt::container>();
    // MAX_LAYER is refused as a place for objects too, and the refused node can still be added to
    // a real layer afterwards.
    EXPECT_FALSE(game_screens::gpu()->add_obj(layer_enum::MAX_LAYER, on_web_layer));
    ASSERT_TRUE(game_screens::gpu()->add_obj(layer_enum::LAYER_WEB_CONTAINER, on_web_layer));
    ASSERT_TRUE(game_screens::gpu()->add_obj(layer_enum::LAYER_STAGE, on_stage_layer));
    ASSERT_TRUE(game_screens::classic()->add_obj(layer_enum::LAYER_POPUP, on_classic));

    rt::stage& stage = phone.app().stage();
    // Both roots are children of the stage, and the later child is drawn above the earlier one.
    // The whole classic tree therefore covers the GPU tree, whatever layer an object is on.
    EXPECT_LT(stage.child_index(stage.gpu_root().get()), stage.child_index(stage.classic_root().get()));
    auto top_layer = game_screens::gpu()->get_layer(layer_enum::LAYER_WEB_CONTAINER);
    // With 23 layers this is index 22, the last child of the GPU stack.
    EXPECT_EQ(game_screens::gpu()->num_children() - 1, game_screens::gpu()->child_index(top_layer.get()));
    EXPECT_EQ(top_layer.get(), on_web_layer->parent());
}

TEST(layer_manager, objects_go_on_top_or_at_an_index_move_between_layers_and_come_off) {
    game_screens phone;
    auto gpu = game_screens::gpu();
    auto circle = std::make_shared<rt::container>();
    auto curtain = std::make_shared<rt::container>();
    EXPECT_FALSE(gpu->add_obj(layer_enum::LAYER_LOADING, nullptr));
    ASSERT_TRUE(gpu->add_obj(layer_enum::LAYER_LOADING, circle));
    // Without an index an object goes on top. Index 0 puts the curtain at the bottom and pushes
    // the circle from 0 to 1.
    ASSERT_TRUE(gpu->add_obj(layer_enum::LAYER_LOADING, curtain, 0));
    auto loading = gpu->get_layer(layer_enum::LAYER_LOADING);
    EXPECT_EQ(0, loading->child_index(curtain.get()));
    EXPECT_EQ(1, loading->child_index(circle.get()));

    // Adding to a second layer moves the object, with no removal needed first, and only the
    // curtain is left on the loading layer.
    ASSERT_TRUE(gpu->add_obj(layer_enum::LAYER_POPUP_TOP, circle));
    EXPECT_EQ(gpu->get_layer(layer_enum::LAYER_POPUP_TOP).get(), circle->parent());
    EXPECT_EQ(1, loading->num_children());

    // Removing from a layer the object is not on changes nothing.
    EXPECT_TRUE(gpu->remove_obj(layer_enum::LAYER_LOADING, circle.get()));
    EXPECT_EQ(gpu->get_layer(layer_enum::LAYER_POPUP_TOP).get(), circle->parent());
    // The result of remove_obj tells whether the layer exists and an object was given, not whether
    // anything came off: the call above returned true and moved nothing.
    EXPECT_FALSE(gpu->remove_obj(layer_enum::MAX_LAYER, circle.get()));
    EXPECT_FALSE(gpu->remove_obj(layer_enum::LAYER_POPUP_TOP, nullptr));
    EXPECT_TRUE(gpu->remove_obj(layer_enum::LAYER_POPUP_TOP, circle.get()));
    EXPECT_EQ(nullptr, circle->parent());
}

}  // namespace
