// The fever background: three copies of its picture stacked up from the
// bottom of the screen, scrolled down while shown and placed again once the
// first has left the screen; without its picture it shows and moves nothing.
#include "stages/game/bg/bg_fever.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "runtime/codec/picture_encoder.h"
#include "support/app/stepped_app.h"

namespace {

using stages::game::bg::bg_fever;

class bg_fever_test : public kolu_test::table_file_fixture {
protected:
    bg_fever_test() { logic::enums::init_layout(768, 1366, 1.0 / 60); }
    ~bg_fever_test() override { bg_->clear(); }

    // A picture 500 px tall, drawn at twice its size.
    void put_on_screen_with_picture() {
        const auto path = dirs_.cache() / "images" / bg_fever::PICTURE;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(rt::picture_encoder::save_png(rt::bitmap(384, 500, 0xff9a3cff), path.string()));
        phone_.stage().add_child(bg_);
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return !bg_->images().empty(); }));
    }
    double y(int in_copy) const { return bg_->images()[static_cast<std::size_t>(in_copy)]->y(); }

    kolu_test::stepped_app phone_;
    std::shared_ptr<bg_fever> bg_ = std::make_shared<bg_fever>();
};

TEST_F(bg_fever_test, the_copies_stack_up_from_the_bottom_scroll_while_shown_and_start_over_below_the_screen) {
    put_on_screen_with_picture();
    ASSERT_EQ(3u, bg_->images().size());
    EXPECT_DOUBLE_EQ(1000, bg_->img_height());
    EXPECT_FALSE(bg_->visible()) << "hidden until a fever shows it";
    EXPECT_FALSE(bg_->move(10));
    EXPECT_DOUBLE_EQ(366, y(0));
    EXPECT_DOUBLE_EQ(-634, y(1));
    EXPECT_DOUBLE_EQ(-1634, y(2));

    bg_->show();
    EXPECT_TRUE(bg_->move(999));
    EXPECT_DOUBLE_EQ(1365, y(0)) << "its top still on the screen";
    EXPECT_DOUBLE_EQ(365, y(1));
    EXPECT_TRUE(bg_->move(1));
    EXPECT_DOUBLE_EQ(366, y(0)) << "the first left the screen: all three placed again";
    EXPECT_DOUBLE_EQ(-1634, y(2));

    bg_->move(300);
    bg_->hide();
    EXPECT_FALSE(bg_->visible());
    EXPECT_DOUBLE_EQ(366, y(0)) << "hiding places them again";
}

TEST_F(bg_fever_test, without_its_picture_it_shows_and_moves_nothing) {
    phone_.stage().add_child(bg_);
    kolu_test::resource_dirs::settle();
    EXPECT_TRUE(bg_->images().empty());
    EXPECT_FALSE(bg_->reset());
    bg_->show();
    EXPECT_FALSE(bg_->move(10));
    EXPECT_TRUE(bg_->clear());
    EXPECT_DOUBLE_EQ(0, bg_->img_height());
}

}  // namespace
