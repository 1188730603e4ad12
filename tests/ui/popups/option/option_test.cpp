// The option popup drawn from the atlases the asset build made, opened
// through the popup manager the way the world map opens it. The picture it
// leaves in the build's screenshots folder is for looking at the look.
#include "ui/popups/option/option.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../popup/popup_fixture.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/option/option_popups.h"
#include "ui/popups/option/option_switches.h"
#include "support/built_archive.h"

namespace ui::popups::option {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;
using logic::lang::lang_enum;

// Opens the option popup through the popup manager and checks its switches, its texts and its help
// message against the player's stored data. SetUp points storage at a temporary folder before
// either save file is loaded, registers the popup and a font, and unpacks the art. Each test then
// sets stored values first and calls `open()`, since the popup shows what it finds when it opens.
// Presses go in as taps on the screen, and the results are read back from both the widgets and the
// data singletons.
class option_test : public ui_test::popup_fixture {
public:
    using popup_fixture::popup_fixture;
    void SetUp() override {
        popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        logic::user::user_data::getInstance().set_name("kolu");
        // The game's own registration, then the same class kept in sight.
        option_popups::install();
        // Comes after `install()` so that this maker is the one in force: without it
        // `made_option_` would stay empty and `open()` would return null.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_OPTION, [this] {
            auto made = std::make_shared<option>();
            made_option_ = made;
            return made;
        });
        logic::lang::lang_manager::getInstance().set_lang(0);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        unpack_art();
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_OPTION);
        popups().remove_item(popup_enums::POPUP_COMMON);
        // The registry is shared by the whole process, so atlases left in it would still be there
        // for the next test.
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    // The popup's own atlas goes under the resource root; the shared ones
    // into the registry, as the image manager leaves them.
    void unpack_art() {
        // An ASSERT in a helper leaves only the helper, so SetUp calls this last, with nothing
        // after it that would need the art.
        std::string error;
        std::map<std::string, std::vector<std::uint8_t>> archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const char* name : {"images/popups/option/option.xml", "images/popups/option/option.png"}) {
            ASSERT_EQ(1u, archive.count(name)) << name;
            fs::create_directories((root_ / name).parent_path());
            // The stream is a temporary: it closes at the end of the statement, so the file is
            // written out before anything can read it.
            std::ofstream(root_ / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(archive[name].data()),
                       static_cast<std::streamsize>(archive[name].size()));
        }
        for (const std::string name : {"common", "outgame"}) {
            // For a missing name `operator[]` adds an empty entry instead of failing, so the
            // emptiness check is what reports an atlas the build did not make.
            const auto& xml = archive["images/atlas/" + name + ".xml"];
            ASSERT_FALSE(xml.empty()) << name;
            rt::asset_registry::main().add_atlas(
                name, rt::texture_atlas::parse(
                          rt::texture::from_bitmap(rt::bitmap::decode(archive["images/atlas/" + name + ".png"])),
                          std::string(xml.begin(), xml.end())));
        }
    }

    // Null when the popup was never made, which is why the tests assert the result before using
    // it.
    std::shared_ptr<option> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_OPTION));
        frames_until([&] { return made_option_.lock() && made_option_.lock()->visible(); });
        frames(40);  // popped in
        return made_option_.lock();
    }

    // Taps the middle of the object's box on the stage: x 100 with width 40 gives 120. The tap
    // goes through the app, so whatever lies on top there gets it first.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }

    // Every caption inside its button with room, every text readable; the
    // picture left in the build's screenshots folder.
    void expect_finished_look(const option& in_popup, const std::string& in_picture) {
        // Saved ahead of the checks, so the picture is there to look at even when they fail.
        kolu_test::save_screenshot(phone_.app().screenshot(), in_picture);
        kolu_test::expect_clear_screen(phone_.app().stage(), in_popup, in_picture);
        kolu_test::expect_readable_texts(phone_.app().stage(), in_popup, [this] { return phone_.app().screenshot(); },
                                         in_picture);
    }

    // Weak, so that watching the popup does not keep it alive; `expired()` then tells that the
    // manager has let it go.
    std::weak_ptr<option> made_option_;

    static std::string text(std::int32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
};

TEST_F(option_test, opens_with_the_stored_switches_and_an_offline_login_button_and_looks_finished) {
    // Set before the opening, and for one switch only, so a box wired to the wrong option would
    // show up in the loop below.
    logic::game::save_data::getInstance().set_use_effect(false);
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& boxes = popup->top()->boxes();
    // Has to stop the test on a mismatch, because the loop indexes `boxes` by switch type up to
    // COUNT.
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(option_switches::COUNT));
    for (int type = 0; type < option_switches::COUNT; ++type)
        EXPECT_EQ(boxes[type]->is_checked(), type != option_switches::TYPE_EFFECT) << type;
    EXPECT_EQ(boxes[option_switches::TYPE_HEART]->label()->text(), text(lang_enum::TXT_OPTION_HEART));
    EXPECT_EQ(popup->mid()->nickname()->text(), "(kolu)");
    EXPECT_EQ(popup->mid()->login_button()->text_field()->text(), text(lang_enum::TXT_LOGIN));
    EXPECT_TRUE(popup->mid()->login_button()->btn()->enabled());
    // Comparing the two truths covers both builds: the button must exist in a debug build and be
    // null in any other.
    EXPECT_EQ(popup->reset_button() != nullptr, conf::is_debug()) << "the data reset is for debug builds only";

    expect_finished_look(*popup, "option_popup.png");
}

// On the README's phone the captions fill their boxes more tightly.
class option_small_phone_test : public option_test {
public:
    // The size goes to the constructor that `option_test` inherits from the popup fixture; the
    // setup stays the same.
    option_small_phone_test() : option_test(384, 683) {}
};

TEST_F(option_small_phone_test, every_caption_keeps_room_in_its_button_and_every_text_reads) {
    auto popup = open();
    ASSERT_TRUE(popup);
    expect_finished_look(*popup, "option_popup_384.png");
}

TEST_F(option_test, a_player_without_a_name_sees_no_empty_brackets_and_a_new_name_shows_at_once) {
    logic::user::user_data::getInstance().set_name("");
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->mid()->nickname()->text(), "");
    // Changed while the popup is open and with no frame run before the check, so the label has to
    // follow the name within `set_name` itself.
    logic::user::user_data::getInstance().set_name("루나");
    EXPECT_EQ(popup->mid()->nickname()->text(), "(루나)");
}

TEST_F(option_test, a_press_on_a_slot_flips_the_switch_and_its_stored_value) {
    auto popup = open();
    ASSERT_TRUE(popup);
    // The switch starts on, as the first press is expected to turn it off. No frame runs between a
    // tap and its checks, so box and stored value change within the tap.
    auto vibration = popup->top()->boxes()[option_switches::TYPE_VIBRATION];
    tap_on(*vibration->slot());
    EXPECT_FALSE(vibration->is_checked());
    EXPECT_FALSE(logic::user::user_data::getInstance().is_enable_vibration());
    // The check mark lets a touch through to the slot beneath it.
    tap_on(*vibration->check_mark());
    EXPECT_TRUE(vibration->is_checked());
    EXPECT_TRUE(logic::user::user_data::getInstance().is_enable_vibration());
}

TEST_F(option_test, the_account_change_help_comes_with_the_first_opening_only) {
    // The message popup as a test kind, to count its openings.
    use_kind(popup_enums::POPUP_COMMON);
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(logic::game::save_data::getInstance().did_show_account_change_help_popup());
    EXPECT_EQ(made_count_[popup_enums::POPUP_COMMON], 1);
    // Taken away before the second opening, so that another help would have to be made again and
    // would raise the count.
    popups().remove_item(popup_enums::POPUP_COMMON);
    frames(2);
    tap_on(*popup->close_button());
    // A second press during the hide does nothing.
    tap_on(*popup->close_button());
    // The local pointer owns the popup too; while it is held, `expired()` could never become true
    // and the wait below would fail.
    popup.reset();
    ASSERT_TRUE(frames_until([&] { return made_option_.expired(); })) << "removed once hidden";
    // The first popup is gone by now, so `made_option_` can only be filled by a newly built one.
    // The count staying at 1 shows that the stored flag, not the popup object, remembers the help.
    ASSERT_TRUE(open());
    EXPECT_EQ(made_count_[popup_enums::POPUP_COMMON], 1);
}

}  // namespace
}  // namespace ui::popups::option
