// The main of the game's test programs. Every test case starts from
// nothing: what a case made of the application, the account or a run, and
// what the game put in the runtime's registries, is gone before the next
// case begins, so a whole test program run in one process (in any order,
// shuffled too) sees each case as ctest's one-case-a-process run does.
#include <gtest/gtest.h>

#include "runtime/io/file_roots.h"
#include "forget_the_process.h"

namespace {

class fresh_owners : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        kolu_test::forget_the_process();
        // The folders too, as at a start; the settings are read from them
        // on their next use.
        rt::file_roots::current() = rt::file_roots();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new fresh_owners);
    return RUN_ALL_TESTS();
}
