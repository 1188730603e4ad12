#pragma once
// Tells the player why the program cannot start, before any window opens:
// a line on standard error always (so logs keep it), and in window mode a
// message box with the same text as well.
#include <string>

#include "runtime/app/app_options.h"

namespace rt {

// Shows in_reason under in_options' title; returns the exit code to end
// the program with (non-zero).
int report_start_failure(const app_options& in_options, const std::string& in_reason);

}  // namespace rt
