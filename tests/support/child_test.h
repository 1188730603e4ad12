#pragma once
// Runs one (disabled) test of this test program in a process of its own,
// with more environment variables, and waits for it: for tests that
// kill the program at a chosen moment and look at what the disk kept.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace kolu_test {

// The child's wait status, or -1 when it could not be started. in_env: the
// variables added (name, value); in_started is told the child's process id
// as soon as it runs, for a parent that kills it at a moment of its own.
inline int run_child_test(const std::string& in_test_name, const std::vector<std::pair<std::string, std::string>>& in_env,
                          const std::function<void(pid_t)>& in_started = {}) {
    std::vector<std::string> args{"/proc/self/exe", "--gtest_filter=" + in_test_name, "--gtest_also_run_disabled_tests"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_texts;
    for (const auto& [name, value] : in_env) env_texts.push_back(name + "=" + value);
    for (char** e = environ; *e; ++e) env_texts.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& text : env_texts) envp.push_back(text.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (0 != posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data())) return -1;
    if (in_started) in_started(child);
    int status = 0;
    if (child != ::waitpid(child, &status, 0)) return -1;
    return status;
}

inline int run_child_test(const std::string& in_test_name, const std::string& in_env_name,
                          const std::string& in_env_value) {
    return run_child_test(in_test_name, {{in_env_name, in_env_value}});
}

}  // namespace kolu_test
