// How the core's tests expect a failure: the exception's type and its whole
// message; and what a row of a test table expects, a value or kFails.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace calc::test {

// Checks that call() throws E with this message.
template <typename E, typename Call>
void expectFailure(Call call, std::string_view message) {
    try {
        call();
        ADD_FAILURE() << "no failure; expected \"" << message << "\"";
    } catch (const E& e) {
        EXPECT_EQ(std::string_view(e.what()), message);
    }
}

// What a row of a test table expects: a value, or kFails.
template <typename T>
using Outcome = std::optional<T>;
inline constexpr std::nullopt_t kFails = std::nullopt;

// Checks that call() gives the expected value, or, where the row expects
// kFails, throws E with failureMessage.
template <typename E, typename T, typename Call>
void expectOutcome(Call call, const Outcome<T>& expected, std::string_view failureMessage) {
    if (expected) {
        EXPECT_EQ(call(), *expected);
    } else {
        expectFailure<E>(call, failureMessage);
    }
}

}  // namespace calc::test
