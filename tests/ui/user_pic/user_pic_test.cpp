/*
 * Drives the picture widget against a local HTTP server and temporary resource folders, and tells
 * pictures apart by their single solid colour. Loads finish on the event loop, so a test starts a
 * request, pumps the loop until a condition holds, and then reads the colour through shown. To
 * prove that a widget ignored an answer, a probe widget asks for the same address: once the probe
 * shows its picture, the answer has arrived and the first widget has had its chance to react.
 */
#include "ui/user_pic/user_pic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture_atlas.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"

namespace {

using ui::user_pic::user_pic;

// Red is in the highest byte and alpha in the lowest. None of the colours is 0, which shown keeps
// for "no picture".
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;

// PNG is lossless, so the decoded pixel can be compared with the colour exactly. The string holds
// raw bytes, zeros included, and is built from iterators for that reason.
std::string png_text(int in_size, std::uint32_t in_rgba) {
    auto bytes = *rt::picture_encoder::png(rt::bitmap(in_size, in_size, in_rgba));
    return {bytes.begin(), bytes.end()};
}

// The delay holds the answer back, which lets a test choose the order of arrival or act while a
// load is still open.
kolu_test::http_test_answer picture(std::uint32_t in_rgba, std::chrono::milliseconds in_delay = {}) {
    kolu_test::http_test_answer a;
    a.body = png_text(4, in_rgba);
    a.content_type = "image/png";
    a.delay = in_delay;
    return a;
}

// The colour of the picture the widget shows; 0 when it shows none.
std::uint32_t shown(const user_pic& in_widget) {
    // A picture hidden by reset still exists as an object, so being invisible has to count as
    // showing none.
    if (!in_widget.pic() || !in_widget.pic()->visible() || !in_widget.pic()->get_texture()) return 0;
    const rt::texture& texture = *in_widget.pic()->get_texture();
    // Checked before the pixels are read, because a disposed texture has none to offer.
    if (texture.disposed()) return 0;
    // One pixel is enough for a solid picture. It is taken at the region's own corner, since a
    // texture may be a part of a larger sheet.
    return texture.source()->pixels().pixel(int(texture.region().x), int(texture.region().y));
}

// GoogleTest builds a new fixture for each test, so folders, server and its request count start
// fresh. The asset registry is shared, and the constructor adds the frame atlas to it again each
// time.
struct user_pic_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::http_test_server server;

    user_pic_test() {
        // Makes the temporary cache folder the root that resource names are resolved against. The
        // trailing slash matters when names are appended to it.
        conf::set_cdnurl(dirs.cache().string() + "/");
        auto sheet = rt::texture::from_bitmap(rt::bitmap(60, 60, BLUE));
        rt::asset_registry::main().add_atlas(
            user_pic::FRAME_ATLAS,
            rt::texture_atlas::parse(sheet, R"(<TextureAtlas><SubTexture name="etc/pic_frame" x="0" y="0" )"
                                            R"(width="50" height="50"/></TextureAtlas>)"));
    }
    static std::shared_ptr<rt::texture> solid(int in_size, std::uint32_t in_rgba) {
        return rt::texture::from_bitmap(rt::bitmap(in_size, in_size, in_rgba));
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
};

TEST_F(user_pic_test, the_picture_sits_at_the_corner_or_under_the_frame_and_always_shows_80_by_80) {
    user_pic bare(false);
    EXPECT_FALSE(bare.touchable());
    EXPECT_EQ(bare.frame(), nullptr);
    EXPECT_FALSE(bare.reset()) << "no picture yet";
    EXPECT_FALSE(bare.set_pic_using_texture(nullptr));
    EXPECT_TRUE(bare.set_pic_using_texture(solid(120, RED)));
    EXPECT_EQ(bare.pic()->x(), 0);
    EXPECT_EQ(bare.pic()->y(), 0);
    // The 120 pixel texture is scaled down to 80.
    EXPECT_EQ(bare.pic()->width(), 80);

    user_pic framed(true);
    ASSERT_NE(framed.frame(), nullptr);
    // The frame is 50 pixels wide in the atlas, so scale 2 makes it 100 and leaves a border around
    // the 80 pixel picture placed at (9, 10).
    EXPECT_EQ(framed.frame()->scale_x(), 2);
    framed.set_pic_using_texture(solid(120, RED));
    EXPECT_EQ(framed.pic()->x(), 9);
    EXPECT_EQ(framed.pic()->y(), 10);
    EXPECT_EQ(framed.child_index(framed.pic().get()), 0) << "under the frame";

    // Reset hides the picture and keeps the frame. It reports true here because there is a picture
    // to hide, unlike on the empty widget above.
    EXPECT_TRUE(framed.reset());
    EXPECT_FALSE(framed.pic()->visible());
    EXPECT_TRUE(framed.frame()->visible());
    // A 30 pixel texture after a 120 pixel one: the size must be set anew for each texture,
    // otherwise the old scale would show it at 20. The new picture also has to undo the hiding
    // done by reset.
    EXPECT_TRUE(framed.set_pic_using_texture(solid(30, GREEN)));
    EXPECT_TRUE(framed.pic()->visible());
    EXPECT_EQ(framed.pic()->width(), 80);
    EXPECT_EQ(framed.pic()->height(), 80);
    EXPECT_EQ(shown(framed), GREEN);
}

TEST_F(user_pic_test, clear_leaves_the_shared_frame_texture_usable_and_releases_a_picture_made_here) {
    user_pic first(true);
    user_pic second(true);
    first.set_pic_using_bitmap(rt::bitmap(4, 4, RED));
    // Keeps hold of the texture, since clear takes the picture out of the widget and leaves no
    // other way to look at it.
    auto made = first.pic()->get_texture();
    EXPECT_TRUE(first.clear());
    EXPECT_EQ(first.num_children(), 0);
    // The widget made this texture from the bitmap, so clear disposes of it. The frame texture
    // belongs to the shared atlas and is still in use by the second widget.
    EXPECT_TRUE(made->disposed());
    EXPECT_FALSE(second.frame()->get_texture()->disposed());
}

TEST_F(user_pic_test, pictures_by_address_come_once_per_address_and_later_requests_from_the_cache) {
    // The 50 ms delay keeps the first request open while b asks, so b has to join that load
    // instead of starting its own.
    server.answer("/face.png", picture(RED, std::chrono::milliseconds(50)));
    user_pic a(false), b(false);
    EXPECT_TRUE(a.set_pic_using_url(server.url("/face.png")));
    EXPECT_TRUE(b.set_pic_using_url(server.url("/face.png")));
    ASSERT_TRUE(pump([&] { return shown(a) && shown(b); }));
    EXPECT_EQ(shown(a), RED);
    EXPECT_EQ(shown(b), RED);

    user_pic c(false);
    c.set_pic_using_url(server.url("/face.png"));
    EXPECT_EQ(shown(c), RED) << "answered from the cache inside the call";
    // Three widgets asked, but only one request reached the server.
    EXPECT_EQ(server.received_count(), 1u);
}

TEST_F(user_pic_test, only_the_picture_asked_for_last_shows_whatever_order_they_arrive_in) {
    server.answer("/slow.png", picture(RED, std::chrono::milliseconds(300)));
    server.answer("/fast.png", picture(GREEN));
    server.answer("/probe.png", picture(RED, std::chrono::milliseconds(300)));
    user_pic row(false), probe(false);
    // The row asks for the slow picture first and the fast one last, so the answers come back in
    // the opposite order.
    row.set_pic_using_url(server.url("/slow.png"));
    probe.set_pic_using_url(server.url("/slow.png"));
    row.set_pic_using_url(server.url("/fast.png"));
    ASSERT_TRUE(pump([&] { return shown(row) != 0; }));
    EXPECT_EQ(shown(row), GREEN);
    // Now the slow answer is in as well, and a widget that took whatever came last would turn red.
    ASSERT_TRUE(pump([&] { return shown(probe) != 0; })) << "the slow picture has arrived";
    EXPECT_EQ(shown(row), GREEN);

    // A picture given directly also replaces one still on its way.
    row.set_pic_using_url(server.url("/probe.png"));
    // No address is involved here: setting a texture must also make the pending load stale, or the
    // red picture would replace the blue one 300 ms later.
    row.set_pic_using_texture(solid(8, BLUE));
    user_pic probe2(false);
    probe2.set_pic_using_url(server.url("/probe.png"));
    ASSERT_TRUE(pump([&] { return shown(probe2) != 0; }));
    EXPECT_EQ(shown(row), BLUE);
}

TEST_F(user_pic_test, a_picture_that_cannot_load_shows_the_default_or_leaves_the_widget_as_it_was) {
    // The transfer succeeds with status 200 and only the decoding fails, while /missing.png has no
    // answer set up at all. Both kinds of failure must end the same way.
    server.answer("/broken.png", kolu_test::http_test_answer{200, "not a picture"});
    user_pic with_default(false), without(false);
    // Shows blue beforehand and gets no default, so a failed load has to leave this picture alone.
    without.set_pic_using_texture(solid(8, BLUE));
    with_default.set_pic_using_url(server.url("/missing.png"), solid(8, GREEN));
    without.set_pic_using_url(server.url("/broken.png"));
    // Waits for the same load, so it is answered right after the widget.
    user_pic probe(false);
    probe.set_pic_using_url(server.url("/broken.png"), solid(8, RED));
    ASSERT_TRUE(pump([&] { return shown(with_default) != 0 && shown(probe) != 0; }));
    EXPECT_EQ(shown(with_default), GREEN);
    EXPECT_EQ(shown(without), BLUE);
}

TEST_F(user_pic_test, addresses_other_than_http_or_https_are_refused_without_reading_anything) {
    // Real red pictures lie where these addresses could lead, so a file that was read after all
    // would show up as red.
    kolu_test::resource_dirs::write(dirs.app() / "pic.png", png_text(4, RED));
    kolu_test::resource_dirs::write(dirs.cache() / "pic.png", png_text(4, RED));
    // Covers relative and absolute paths, other schemes, the empty address, and one that begins
    // like http but has no slashes after the colon.
    for (const std::string& address : std::vector<std::string>{
         "pic.png", (dirs.app() / "pic.png").string(), "file://" + (dirs.cache() / "pic.png").string(), "ftp://x/p.png",
          "", "HTTP:pic.png"}) {
        user_pic refused(false);
        // False says the address was refused, yet the default picture is still shown.
        EXPECT_FALSE(refused.set_pic_using_url(address, solid(8, GREEN))) << address;
        EXPECT_EQ(shown(refused), GREEN) << address;
        user_pic untouched(false);
        EXPECT_FALSE(untouched.set_pic_using_url(address)) << address;
        kolu_test::resource_dirs::settle();
        // With no default, a refusal must not even create the picture object.
        EXPECT_EQ(untouched.pic(), nullptr) << address;
    }
    EXPECT_EQ(server.received_count(), 0u);
}

TEST_F(user_pic_test, a_staff_picture_is_read_below_the_resource_root_only) {
    kolu_test::resource_dirs::write(dirs.cache() / "images" / "staff" / "notice.png", png_text(4, RED));
    kolu_test::resource_dirs::write(dirs.app() / "outside.png", png_text(4, RED));
    user_pic staff(false);
    // True only means the name was accepted. The file is read later, so the loop has to be pumped
    // before the colour is checked.
    EXPECT_TRUE(staff.set_pic_using_resource("images/staff/notice.png"));
    ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return shown(staff) != 0; }));
    EXPECT_EQ(shown(staff), RED);

    // Three ways out of the root: a step to the parent folder, an absolute path, and parent steps
    // written with backslashes. The first two point at an existing red picture, so green proves it
    // was not read.
    for (const std::string& name : std::vector<std::string>{"../app/outside.png", (dirs.app() / "outside.png").string(), "a\\..\\b.png"}) {
        user_pic refused(false);
        EXPECT_FALSE(refused.set_pic_using_resource(name, solid(8, GREEN))) << name;
        kolu_test::resource_dirs::settle();
        EXPECT_EQ(shown(refused), GREEN) << name;
    }
}

TEST_F(user_pic_test, a_picture_arriving_after_clear_or_after_the_widget_is_gone_is_ignored) {
    server.answer("/late.png", picture(RED, std::chrono::milliseconds(100)));
    user_pic cleared(true);
    cleared.set_pic_using_url(server.url("/late.png"));
    // Cleared while its load is open: the answer must not bring a picture back into the empty
    // widget.
    cleared.clear();
    auto dropped = std::make_shared<user_pic>(false);
    dropped->set_pic_using_url(server.url("/late.png"));
    // Destroys the widget with its load still pending, so the completion must not touch it.
    dropped.reset();
    user_pic probe(false);
    // Asks last for the same address, so its picture appearing shows that the answer has been
    // handled.
    probe.set_pic_using_url(server.url("/late.png"));
    ASSERT_TRUE(pump([&] { return shown(probe) != 0; }));
    EXPECT_EQ(cleared.pic(), nullptr);
    EXPECT_EQ(cleared.num_children(), 0);
}

}  // namespace
