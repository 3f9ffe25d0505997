// What every fuzz target shares: the regional settings each input is tried
// under, the clocks, and a check that stops the fuzzer with a message.
#pragma once

#include "calc/calc.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Russian ('.', day first, ','), English ('/', month first, '.') and ISO
// ('-', year first, '.').
inline const calc::RegionalSettings kRussian = calc::test::russianSettings();
inline const calc::RegionalSettings kEnglish = calc::test::englishSettings();
inline const calc::RegionalSettings kIso = calc::test::isoSettings();

// The first and last years a clock can give, and a year of today; the
// two-digit-year window turns around the clock's year.
inline const calc::test::FixedClock kClocks[] = {
    {1, 1, 1}, {2024, 12, 14}, {9999, 12, 31}};

// Stops the fuzzer: libFuzzer keeps the input that got here as a crash.
[[noreturn]] inline void fail(const char* check, std::string_view input, const std::string& detail) {
    std::fprintf(stderr, "check failed: %s\ninput (%zu bytes): '%.*s'\n%s\n", check, input.size(),
                 static_cast<int>(input.size() < 400 ? input.size() : 400), input.data(),
                 detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, input, detail) \
    ((condition) ? void(0) : ::fuzz::fail(#condition, (input), (detail)))

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
