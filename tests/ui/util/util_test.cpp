/*
 * Checks the classic display helpers: placing a picture in a clip, masking a clip, releasing a
 * bitmap and adding up positions to the root. Most tests build small display trees from solid
 * square pictures and read back parents, sizes and positions. The release test also needs a real
 * file and the shared file loader, since releasing a picture can drop the loader's cached pixels
 * as well.
 */
#include "ui/util/util.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/file_loader/file_loader.h"
#include "runtime/codec/picture_encoder.h"
#include "support/resource_dirs.h"

namespace {

using ui::util::util;

std::shared_ptr<rt::image> picture(int in_size) {
    return std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(in_size, in_size, 0xFF0000FF)));
}

TEST(classic_util, set_picture_replaces_the_previous_picture_at_the_size_asked) {
    auto clip = std::make_shared<rt::container>();
    EXPECT_EQ(util::set_picture(nullptr, picture(4)), nullptr);
    EXPECT_EQ(util::set_picture(clip, nullptr), nullptr);

    auto first = util::set_picture(clip, picture(4));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 4) << "a size of 0 keeps the picture's own";
    // Passing the earlier picture lets it be taken out in the same call, so the clip still has one
    // child. Both sizes are given here, and they stretch the 4 x 4 picture to 30 x 20.
    auto second = util::set_picture(clip, picture(4), first, 30, 20);
    EXPECT_EQ(clip->num_children(), 1);
    EXPECT_EQ(clip->child_at(0), second);
    EXPECT_EQ(second->width(), 30);
    EXPECT_EQ(second->height(), 20);
}

TEST(classic_util, set_mask_clips_the_clip_to_its_box_once) {
    auto parent = std::make_shared<rt::container>();
    auto clip = std::make_shared<rt::container>();
    parent->add_child(clip);
    clip->add_child(picture(40));
    clip->set_position(5, 6);
    // The scale separates the two spaces: the mask stands beside the clip in the parent and
    // measures 40 * 0.5 = 20, while the clip rectangle is in the clip's own units and stays 40.
    clip->set_scale(0.5);

    EXPECT_EQ(util::set_mask(nullptr), nullptr);
    auto mask = util::set_mask(clip);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->parent(), parent.get());
    EXPECT_EQ(mask->x(), 5);
    EXPECT_EQ(mask->y(), 6);
    EXPECT_EQ(mask->width(), 20);
    ASSERT_TRUE(clip->clip_rect());
    EXPECT_EQ(clip->clip_rect()->width, 40) << "the clip's own space, before its scale";

    EXPECT_EQ(util::set_mask(clip), nullptr) << "already masked";
    // The two children are the clip and its one mask. The refused second call must not have added
    // another.
    EXPECT_EQ(parent->num_children(), 2);
    EXPECT_EQ(util::set_mask(std::make_shared<rt::container>()), nullptr) << "nothing to mask";
}

TEST(classic_util, clear_bitmap_detaches_and_releases_what_it_is_asked_to) {
    kolu_test::resource_dirs dirs;
    kolu_test::resource_dirs::write(dirs.app() / "help.png", *rt::picture_encoder::png(rt::bitmap(2, 2, 0xFFFFFFFF)));
    auto& loader = common_lib::file_loader::file_loader::getInstance();
    bool loaded = false;
    loader.load_img("help.png", [&](const std::string&, const rt::bitmap&) { loaded = true; });
    ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return loaded; }));
    // This confirms that the pixels are cached before the release. Without it, the later answer
    // that a load was started would not prove that clear_bitmap removed them.
    EXPECT_EQ(loader.load_img("help.png", {}), common_lib::file_loader::file_loader::RESULT_IMG_EXIST);

    EXPECT_EQ(util::clear_bitmap(nullptr), nullptr);
    auto parent = std::make_shared<rt::container>();
    auto kept = picture(4);
    parent->add_child(kept);
    EXPECT_EQ(util::clear_bitmap(kept, "help.png"), nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->get_texture()->disposed()) << "its pixels stay without the flag";
    EXPECT_EQ(loader.load_img("help.png", {}), common_lib::file_loader::file_loader::RESULT_LOADING_OK)
        << "the cached pixels of the link are gone";

    auto released = picture(4);
    auto texture = released->get_texture();
    // The flag disposes the texture and also takes it off the image. The test keeps its own
    // pointer from before the call, since the image can no longer supply it.
    util::clear_bitmap(released, "", true);
    EXPECT_TRUE(texture->disposed());
    EXPECT_EQ(released->get_texture(), nullptr);
}

TEST(classic_util, get_root_pos_adds_the_offsets_up_to_the_root) {
    auto root = std::make_shared<rt::container>();
    auto middle = std::make_shared<rt::container>();
    auto leaf = picture(1);
    root->set_position(1, 2);
    middle->set_position(10, 20);
    leaf->set_position(100, 200);
    root->add_child(middle);
    middle->add_child(leaf);
    // The position starts at 1000 to show that the offsets are added to what it holds: 1000 + 100
    // + 10 + 1 = 1111 and 0 + 200 + 20 + 2 = 222. Callers who want the plain root position have to
    // start from zero.
    logic::util::position pos(1000, 0);
    util::get_root_pos(leaf.get(), pos);
    EXPECT_EQ(pos.x, 1111);
    EXPECT_EQ(pos.y, 222);
}

}  // namespace
