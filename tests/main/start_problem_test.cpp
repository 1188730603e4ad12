// The built program started headless with a settings file it cannot use:
// it must end on its own with a non-zero exit code and one clear line on
// standard error that names the setting at fault and never its value.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/resource_dirs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The defaults describe a run that never happened, so a failed pipe or spawn reaches the tests as
// exited false with code -1 and fails their check on exited.
struct run {
    bool exited = false;  // ended by itself, not by a signal
    int code = -1;
    std::string errors;
};

// Runs the program for a few frames with in_settings as its settings file,
// its storage and cache under in_homes.
run start_program(const fs::path& in_settings, const fs::path& in_homes) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    env_text.push_back("KOLU_SETTINGS=" + in_settings.string());
    env_text.push_back("XDG_DATA_HOME=" + (in_homes / "data").string());
    env_text.push_back("XDG_CACHE_HOME=" + (in_homes / "cache").string());
    // The pointers are taken only after the last push_back: a growing vector moves its strings,
    // and the characters of a short string move with it, which would leave earlier pointers
    // dangling.
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string program = (fs::path(KOLU_APP_DIR) / "kolu").string();
    std::string name = "kolu", headless = "--headless", frames = "--frames", count = "3";
    char* args[] = {name.data(), headless.data(), frames.data(), count.data(), nullptr};
    int errors[2];
    if (pipe(errors) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added. Its standard error becomes the pipe and its
    // standard output is dropped, so errors holds standard error alone.
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end must go before the loop below: read() reports the end only when
    // every write end is closed, so the test would hang.
    close(errors[1]);
    run result;
    char buffer[4096];
    // Reading comes before waitpid(), because a child that fills the pipe blocks until it is read
    // and would never exit.
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) result.errors.append(buffer, std::size_t(n));
    close(errors[0]);
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exited = WIFEXITED(status);
    // WEXITSTATUS means something only after a normal exit; a child ended by a signal keeps -1.
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    return result;
}

// A file that cannot be opened gives an empty string, which the test's first assertion catches.
std::string shipped_settings() {
    std::ifstream in(KOLU_SOURCE_DIR "/config/build_settings.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(start_problem, a_settings_file_the_game_cannot_use_is_told_and_ends_the_program_before_its_first_frame) {
    kolu_test::resource_dirs dirs;
    const std::string key = "ik4BuEVJywAgFVSV";
    const std::string iv = "0sno7H3g9MaKgX6g";
    ASSERT_NE(shipped_settings().find(key), std::string::npos) << "the shipped key is the one these cases use";
    struct bad_settings {
        const char* what;
        std::optional<std::string> text;  // none: no file at all
        const char* named;                // what the message must name
        std::string secret;               // what it must never show
    };
    // Several cases are right in all but one point. The key with a tab still has 16 characters (8
    // + 1 + 7, since the JSON escape stands for one), the numeric IV has 16 digits but is no
    // string, and the last key has a valid form, so the message names the language file instead of
    // the setting.
    const bad_settings cases[] = {
        {"no file", std::nullopt, "settings file", ""},
        {"an empty file", "  \n", "is empty", ""},
        {"a file cut short", "{\"crypto_key\": \"" + key + "\", \"crypto_iv\": \"" + iv, "no JSON object", key},
        {"a list instead of an object", "[\"" + key + "\"]", "no JSON object", key},
        {"no key", "{\"crypto_iv\": \"" + iv + "\"}", "\"crypto_key\"", iv},
        {"no IV", "{\"crypto_key\": \"" + key + "\"}", "\"crypto_iv\"", key},
        {"a key one short", "{\"crypto_key\": \"ik4BuEVJywAgFVS\", \"crypto_iv\": \"" + iv + "\"}", "\"crypto_key\"",
         "ik4BuEVJywAgFVS"},
        {"a key with a tab", "{\"crypto_key\": \"ik4BuEVJ\\tywAgFVS\", \"crypto_iv\": \"" + iv + "\"}", "\"crypto_key\"",
         "ik4BuEVJ"},
        {"an IV that is a number", "{\"crypto_key\": \"" + key + "\", \"crypto_iv\": 1234567890123456}",
         "\"crypto_iv\"", "1234567890123456"},
        {"a well-formed key that is not the build's", "{\"crypto_key\": \"AAAAAAAAAAAAAAAA\", \"crypto_iv\": \"" + iv + "\"}",
         "language file", "AAAAAAAAAAAAAAAA"},
    };
    for (const bad_settings& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dirs.app() / "settings.json";
        // The cases share this path, so the file of the case before must go, or one without text
        // would not run without a file.
        fs::remove(file);
        if (c.text) kolu_test::resource_dirs::write(file, *c.text);
        const run result = start_program(file, dirs.storage());
        EXPECT_TRUE(result.exited) << "it must not crash: " << result.errors;
        EXPECT_NE(result.code, 0);
        EXPECT_NE(result.errors.find("cannot start"), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.named), std::string::npos) << result.errors;
        // A search for an empty string succeeds at position 0, so a case with nothing to hide
        // would fail this check.
        if (!c.secret.empty()) {
            EXPECT_EQ(result.errors.find(c.secret), std::string::npos) << result.errors;
        }
        // start_program() makes this path the child's cache home. The cases share it, so a cache
        // left by one fails the later ones too.
        EXPECT_FALSE(fs::exists(dirs.storage() / "cache")) << "nothing ran before the check";
    }

    // The shipped settings start the game.
    const fs::path shipped = dirs.app() / "shipped.json";
    kolu_test::resource_dirs::write(shipped, shipped_settings());
    // The same call with good settings must succeed, which shows that the failures above come from
    // the settings and not from the way the program is started.
    const run good = start_program(shipped, dirs.storage());
    EXPECT_TRUE(good.exited);
    EXPECT_EQ(good.code, 0) << good.errors;
    EXPECT_EQ(good.errors.find("cannot start"), std::string::npos) << good.errors;
}

}  // namespace
