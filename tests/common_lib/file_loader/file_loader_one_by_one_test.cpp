#include "common_lib/file_loader/file_loader_one_by_one.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "picture_files.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::file_loader::file_loader_one_by_one;
using kolu_test::resource_dirs;

struct one_by_one_test : ::testing::Test {
    resource_dirs dirs;
    file_loader_one_by_one& queue = file_loader_one_by_one::getInstance();
    std::vector<std::string> answered;  // "<name>" or "<name>:empty"

    std::string picture(const std::string& in_name) const { return (dirs.cache() / (in_name + ".png")).string(); }
    void add(const std::string& in_name) {
        queue.add_load_img(picture(in_name), [this, in_name](const std::string&, const rt::bitmap& in_bitmap) {
            answered.push_back(in_bitmap.empty() ? in_name + ":empty" : in_name);
        });
    }
    // Local loads answer within a few turns; no time passes meanwhile.
    void let_loads_answer() { resource_dirs::settle(); }
    void pause() { rt::loop::current().step_ms(file_loader_one_by_one::LOAD_INTERVAL, 10); }
};

TEST_F(one_by_one_test, answers_in_request_order_one_load_at_a_time_with_a_pause_after_each) {
    for (const char* name : {"a", "b", "c"}) loader_test_files::write_png(picture(name), 2, 2, 0x00FF00FF);
    add("a");
    add("b");
    add("c");
    let_loads_answer();
    EXPECT_EQ(answered, std::vector<std::string>{"a"});
    let_loads_answer();
    EXPECT_EQ(answered, std::vector<std::string>{"a"}) << "the next load waits for the pause";
    pause();
    let_loads_answer();
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b"}));
    pause();
    let_loads_answer();
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(one_by_one_test, a_picture_that_cannot_load_is_answered_with_nothing_and_the_queue_goes_on) {
    loader_test_files::write_png(picture("there"), 2, 2, 0x00FF00FF);
    add("missing");
    add("there");
    let_loads_answer();
    pause();
    let_loads_answer();
    EXPECT_EQ(answered, (std::vector<std::string>{"missing:empty", "there"}));
}

TEST_F(one_by_one_test, after_a_reset_the_answer_of_the_old_load_reaches_nobody) {
    loader_test_files::write_png(picture("old"), 2, 2, 0x00FF00FF);
    loader_test_files::write_png(picture("new"), 2, 2, 0x00FF00FF);
    add("old");
    EXPECT_TRUE(queue.reset());
    add("new");
    let_loads_answer();
    for (int i = 0; i < 4; ++i) {
        pause();
        let_loads_answer();
    }
    EXPECT_EQ(answered, std::vector<std::string>{"new"});
}

TEST_F(one_by_one_test, a_cached_picture_is_answered_inside_the_request) {
    loader_test_files::write_png(picture("kept"), 2, 2, 0x00FF00FF);
    bool cached = false;
    common_lib::file_loader::file_loader::getInstance().load_img(
        picture("kept"), [&](const std::string&, const rt::bitmap&) { cached = true; });
    let_loads_answer();
    ASSERT_TRUE(cached);
    add("kept");
    EXPECT_EQ(answered, std::vector<std::string>{"kept"});
}

}  // namespace
