/*
 * Builds small display trees under a stage's GPU root and checks what comes back: which node a
 * touch hits, who hears an event, how children are ordered and where bounds lie. Hit results are
 * compared by name, so the boxes in a test carry distinct names and a miss reads as "none". Points
 * given to the stage are stage pixels, while positions, scales and clip rectangles belong to the
 * nodes, so the expected values come from walking the transforms by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"

namespace {

// The texture is a single pixel, so the size comes from stretching: a width of 40 leaves scale_x
// at 40. Tests that change scale_x afterwards therefore replace the width too.
std::shared_ptr<rt::image> box(double w, double h, const std::string& name) {
    auto img = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFFFFFFFF)));
    img->set_width(w);
    img->set_height(h);
    img->set_name(name);
    return img;
}

// A hit test that finds nothing returns null, which becomes "none" here; no box may use that name.
std::string name_of(rt::display_object* o) { return o ? o->name() : "none"; }

TEST(display_tree, hit_test_takes_topmost_and_honours_flags_clip_and_transforms) {
    auto stage = rt::stage::create(768, 1024);
    auto root = stage->gpu_root();
    auto below = box(100, 100, "below");
    auto above = box(100, 100, "above");
    root->add_child(below);
    root->add_child(above);
    auto at = [&](double x, double y) { return name_of(stage->hit_test({x, y})); };
    // Both boxes cover the same area, so the child added later wins.
    EXPECT_EQ("above", at(50, 50));

    above->set_touchable(false);
    EXPECT_EQ("below", at(50, 50));
    above->set_touchable(true);
    above->set_visible(false);
    EXPECT_EQ("below", at(50, 50));
    above->set_visible(true);
    above->set_alpha(0);  // still hit: hit tests go by bounds
    EXPECT_EQ("above", at(50, 50));

    // Nested transforms: a group moved and scaled, a child rotated 90° about its origin.
    auto group = std::make_shared<rt::container>();
    group->set_position(300, 300);
    group->set_scale(2);
    auto turned = box(50, 10, "turned");
    // A quarter turn maps a local point (x, y) to (-y, x), so the 50×10 box covers x -10..0 and y
    // 0..50 in the group. Scale 2 and the offset of 300 make that x 280..300 and y 300..400 on the
    // stage.
    turned->set_rotation(90);
    group->add_child(turned);
    root->add_child(group);
    EXPECT_EQ("turned", at(300 - 10, 300 + 90));  // x: -20..0, y: 0..100 in stage pixels
    EXPECT_EQ("none", at(300 + 10, 300 + 90));

    // A clipped container hides children outside its rectangle from touches.
    auto clipped = std::make_shared<rt::container>();
    clipped->set_position(500, 0);
    clipped->set_clip_rect(rt::rect{0, 0, 50, 50});
    clipped->add_child(box(200, 200, "inside"));
    root->add_child(clipped);
    EXPECT_EQ("inside", at(520, 20));
    // This point lies inside the 200×200 child, which spans x 500..700 and y 0..200, but outside
    // the clip, which ends at x 550 and y 50.
    EXPECT_EQ("none", at(620, 120));

    // The root switch turns every touch of the GPU tree off.
    root->set_touchable(false);
    // "above" took this same point earlier, so only the root's flag explains the miss.
    EXPECT_EQ("none", at(50, 50));
}

TEST(display_tree, a_node_squeezed_to_nothing_takes_no_touch) {
    auto stage = rt::stage::create(768, 1024);
    auto root = stage->gpu_root();
    root->add_child(box(768, 1024, "screen"));
    // A card half-way through a flip, and a popup waiting at scale 0 to pop in.
    auto flipping = box(100, 100, "flipping");
    flipping->set_position(400, 400);
    flipping->set_scale_x(0);
    auto popup = std::make_shared<rt::container>();
    popup->set_position(200, 200);
    popup->set_scale(0);
    popup->add_child(box(300, 300, "popup"));
    root->add_child(flipping);
    root->add_child(popup);
    auto at = [&](double x, double y) { return name_of(stage->hit_test({x, y})); };
    // Far from both squeezed nodes: a zero scale cannot be inverted, and a node handled wrongly
    // could claim every point on the stage.
    EXPECT_EQ("screen", at(700, 900));
    // The popup's own origin, the one point its whole content collapses to.
    EXPECT_EQ("screen", at(200, 200));
    // On the line x = 400, y 400..500 that is left of the flipping card.
    EXPECT_EQ("screen", at(400, 450));
}

TEST(display_tree, added_to_stage_fires_through_an_ancestor_and_inside_the_add) {
    auto stage = rt::stage::create(100, 100);
    auto group = std::make_shared<rt::container>();
    auto child = box(10, 10, "child");
    std::vector<std::string> heard;
    auto s1 = child->add_listener(rt::display_events::ADDED_TO_STAGE, [&](rt::event&) { heard.push_back("child"); });
    auto s2 = group->add_listener(rt::display_events::ADDED_TO_STAGE, [&](rt::event&) { heard.push_back("group"); });
    group->add_child(child);
    EXPECT_TRUE(heard.empty());  // not on stage yet
    stage->gpu_root()->add_child(group);
    // One add brings the whole subtree on stage, parent before child, and both have heard it by
    // the time add_child returns.
    EXPECT_EQ((std::vector<std::string>{"group", "child"}), heard);
    EXPECT_TRUE(child->on_stage());
}

TEST(display_tree, re_adding_moves_and_index_operations_keep_order) {
    auto a = std::make_shared<rt::container>();
    auto b = std::make_shared<rt::container>();
    auto x = box(1, 1, "x"), y = box(1, 1, "y"), z = box(1, 1, "z");
    a->add_child(x);
    a->add_child(y);
    a->add_child_at(z, 0);
    EXPECT_EQ(0, a->child_index(z.get()));
    a->move_to_top(z.get());
    // The order goes from z, x, y to x, y, z.
    EXPECT_EQ(2, a->child_index(z.get()));
    b->add_child(x);  // moves
    EXPECT_EQ(2, a->num_children());
    EXPECT_EQ(b.get(), x->parent());
    a->remove_child(y.get(), true);
    EXPECT_TRUE(y->is_disposed());
    EXPECT_EQ(nullptr, y->parent());
}

TEST(display_tree, bounds_follow_scale_mirroring_and_pivot) {
    auto stage = rt::stage::create(100, 100);
    auto img = box(40, 20, "img");
    stage->gpu_root()->add_child(img);
    img->set_position(50, 10);
    // The scale goes from 40 to -40, so the image now reaches left from x 50 to 10, while its
    // width is still reported as a positive 40.
    img->set_scale_x(-img->scale_x());  // mirrored about its origin
    auto r = img->bounds_in(nullptr);
    EXPECT_DOUBLE_EQ(10, r.x);
    EXPECT_DOUBLE_EQ(40, r.width);
    img->set_scale_x(-img->scale_x());
    // Half a texture pixel times scale 40 is 20 stage pixels, which moves the left edge from 50 to
    // 30.
    img->set_pivot_x(0.5);  // pivot in the image's own units (1×1 texture stretched)
    EXPECT_DOUBLE_EQ(30, img->bounds_in(nullptr).x);
    EXPECT_DOUBLE_EQ(40, img->width());
}

TEST(display_tree, bubbling_chain_is_fixed_and_stops) {
    auto stage = rt::stage::create(100, 100);
    auto group = std::make_shared<rt::container>();
    auto leaf = box(10, 10, "leaf");
    group->add_child(leaf);
    stage->gpu_root()->add_child(group);
    std::vector<std::string> heard;
    auto s1 = leaf->add_listener("tap", [&](rt::event&) {
        heard.push_back("leaf");
        leaf->remove_from_parent();  // the chain was fixed before
    });
    auto s2 = group->add_listener("tap", [&](rt::event& e) {
        heard.push_back("group");
        e.stop_propagation();
    });
    auto s3 = stage->add_listener("tap", [&](rt::event&) { heard.push_back("stage"); });
    leaf->dispatch_event("tap", {}, true);
    EXPECT_EQ((std::vector<std::string>{"leaf", "group"}), heard);
}

}  // namespace
