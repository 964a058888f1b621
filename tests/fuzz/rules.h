// The interface's own rules, which the fuzz targets check after their inputs: a way out of every state, a press that
// reaches what is drawn where it lands, a hover that names what is under the cursor, and waits that end. A rule broken
// stops the run as a sanitizer's finding does, so that libFuzzer keeps the input and ./test replays it.
#pragma once

#include <string_view>

// Writes "SUMMARY: rule broken: RULE: WHAT" to stderr, which is the line that the fuzzing script reports, and aborts.
[[noreturn]] void BreakRule(std::string_view rule, std::string_view what);
