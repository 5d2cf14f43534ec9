/*
 * Checks LoadState on its own, without a container: which kinds carry a value, when requireValue
 * throws, and what makes two states equal.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/error_trace.h"
#include "state/load_state.h"

using kest::state::LoadState;

TEST(LoadState, KindsAndValues) {
  const auto loading = LoadState<int>::loading();
  EXPECT_TRUE(loading.isLoading());
  EXPECT_FALSE(loading.hasValue());
  EXPECT_THROW((void)loading.requireValue(), std::logic_error);

  const auto reloading = LoadState<int>::loading(4);
  EXPECT_TRUE(reloading.isLoading());
  ASSERT_TRUE(reloading.hasValue());
  EXPECT_EQ(*reloading.value(), 4);

  const auto data = LoadState<int>::data(5);
  EXPECT_EQ(data.kind(), LoadState<int>::Kind::Data);
  EXPECT_EQ(data.requireValue(), 5);

  EXPECT_EQ(LoadState<int>::data(5), data);
  // Same value but a different kind, so the states differ.
  EXPECT_NE(LoadState<int>::loading(5), data);
  EXPECT_NE(reloading, loading);
}

TEST(LoadState, ErrorKeepsExceptionAndNestedTrace) {
  std::exception_ptr error;
  try {
    try {
      throw std::runtime_error("status 500");
    } catch (...) {
      // Keeps "status 500" nested inside the new exception. The trace lists the outer message
      // first and then its cause, while exceptionMessage gives the outer one alone.
      std::throw_with_nested(std::runtime_error("could not load"));
    }
  } catch (...) {
    error = std::current_exception();
  }
  const auto state = LoadState<int>::error(error);
  EXPECT_TRUE(state.hasError());
  EXPECT_EQ(state.trace(), "could not load\ncaused by: status 500");
  EXPECT_EQ(kest::state::exceptionMessage(state.error()), "could not load");
  // Throws the stored error's type, whereas a loading state without a value throws
  // std::logic_error.
  EXPECT_THROW((void)state.requireValue(), std::runtime_error);
  // The same exception object compares equal; another one with the same text does not.
  EXPECT_EQ(LoadState<int>::error(error), state);
  EXPECT_NE(LoadState<int>::error(std::make_exception_ptr(std::runtime_error("could not load"))),
            state);
}
