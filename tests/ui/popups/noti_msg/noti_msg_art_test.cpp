// The toast drawn from the atlas the asset build put into the resource
// archive, so the art's sizes are checked against the toast's layout. The
// picture it leaves in the temporary directory is for looking at the look.
#include "ui/popups/noti_msg/noti_msg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../popup/popup_fixture.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/fonts.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/noti_msg/noti_enum.h"
#include "support/built_archive.h"

namespace ui::popups::noti_msg {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;

constexpr unsigned TOAST = popup_enums::POPUP_NOTI_MSG;

class noti_msg_art_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        ui::popup::gpu::popup_factory::getInstance().add_kind(TOAST, [this] {
            auto toast = std::make_shared<noti_msg>();
            toast_ = toast;
            return toast;
        });
    }
    void TearDown() override {
        noti_reward::set_icon_path_lookup(nullptr);
        rt::asset_registry::main().remove_atlas("common");
        popup_fixture::TearDown();
    }

    std::weak_ptr<noti_msg> toast_;
};

TEST_F(noti_msg_art_test, the_built_art_holds_the_text_picture_and_badge_inside_the_strip) {
    std::string error;
    std::map<std::string, std::vector<std::uint8_t>> archive = kolu_test::built_archive_files(error);
    ASSERT_FALSE(archive.empty()) << error;
    // The toast reads its own atlas from the resource root.
    for (const char* name : {"images/popups/noti_msg/noti_msg.xml", "images/popups/noti_msg/noti_msg.png"}) {
        ASSERT_EQ(1u, archive.count(name)) << name << " is not in the built archive";
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(archive[name].data()), static_cast<std::streamsize>(archive[name].size()));
    }
    // The badge starts with the shared gold picture, and keeps it when the
    // reward's own picture never arrives.
    const std::vector<std::uint8_t>& common_xml = archive["images/atlas/common.xml"];
    rt::asset_registry::main().add_atlas(
        "common", rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap::decode(archive["images/atlas/common.png"])),
                                           std::string(common_xml.begin(), common_xml.end())));
    // The text in the face the program ships.
    ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
    const std::string missing = (root_ / "images/reward/none.png").string();
    noti_reward::set_icon_path_lookup([missing](std::uint64_t) { return missing; });

    ASSERT_TRUE(popups().show(
        TOAST, rt::payload(rt::payload_record{{noti_enum::KEY_TYPE, noti_enum::TYPE_NORMAL},
                                              {noti_enum::KEY_MSG, std::string("Hearts sent to 3 friends")},
                                              {noti_enum::KEY_REWARD_COUNT, 5}})));
    ASSERT_TRUE(frames_until([&] { return toast_.lock() && toast_.lock()->visible(); }));
    frames(40);  // popped in
    auto toast = toast_.lock();
    ASSERT_TRUE(toast);

    // The strip and the picture are the group's first two images.
    const auto& group = toast->group();
    ASSERT_GE(group->num_children(), 2);
    const rt::rect strip = group->child_at(0)->bounds_in(group.get());
    const rt::rect pic = group->child_at(1)->bounds_in(group.get());
    EXPECT_GT(strip.width, strip.height) << "a strip, wider than high";
    auto inside = [&](const rt::rect& in_part) {
        return in_part.x >= strip.x && in_part.y >= strip.y && in_part.x + in_part.width <= strip.x + strip.width &&
               in_part.y + in_part.height <= strip.y + strip.height;
    };
    EXPECT_TRUE(inside(pic)) << "picture " << pic.width << " x " << pic.height;
    EXPECT_TRUE(inside(toast->text()->bounds_in(group.get()))) << "the text's box";
    EXPECT_TRUE(toast->reward()->visible());
    EXPECT_TRUE(inside(toast->reward()->icon()->bounds_in(group.get()))) << "the badge's icon";

    const rt::bitmap shot = phone_.app().screenshot();
    const auto png = rt::picture_encoder::png(shot);
    ASSERT_TRUE(png);
    std::ofstream(fs::temp_directory_path() / "kolu_noti_msg_toast.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

}  // namespace
}  // namespace ui::popups::noti_msg
