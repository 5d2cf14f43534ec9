// The state of an asynchronous load: loading (optionally keeping the previous value), data, or
// error (the exception and a readable trace of what caused it).
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "state/error_trace.h"

namespace kest::state {

template <class T>
class LoadState {
 public:
  enum class Kind { Loading, Data, Error };

  LoadState() = default;  // loading, nothing known yet

  [[nodiscard]] static LoadState loading(std::optional<T> previous = std::nullopt) {
    LoadState s;
    s.value_ = std::move(previous);
    return s;
  }
  [[nodiscard]] static LoadState data(T value) {
    LoadState s;
    s.kind_ = Kind::Data;
    s.value_ = std::move(value);
    return s;
  }
  [[nodiscard]] static LoadState error(std::exception_ptr error) {
    LoadState s;
    s.kind_ = Kind::Error;
    s.error_ = error;
    s.trace_ = describeException(error);
    return s;
  }

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool isLoading() const { return kind_ == Kind::Loading; }
  [[nodiscard]] bool hasError() const { return kind_ == Kind::Error; }
  // True for data, and for a reload that still shows the previous value.
  [[nodiscard]] bool hasValue() const { return value_.has_value(); }
  [[nodiscard]] const T* value() const { return value_ ? &*value_ : nullptr; }
  [[nodiscard]] const std::optional<T>& optionalValue() const { return value_; }
  [[nodiscard]] std::exception_ptr error() const { return error_; }
  [[nodiscard]] const std::string& trace() const { return trace_; }

  // The value, or the error rethrown; throws std::logic_error while loading with nothing.
  [[nodiscard]] const T& requireValue() const {
    if (error_) std::rethrow_exception(error_);
    if (!value_) throw std::logic_error("value requested while loading");
    return *value_;
  }

  // Errors are equal only when they carry the very same exception object.
  bool operator==(const LoadState& other) const {
    return kind_ == other.kind_ && value_ == other.value_ && error_ == other.error_;
  }

 private:
  Kind kind_ = Kind::Loading;
  std::optional<T> value_;
  std::exception_ptr error_;
  std::string trace_;
};

// True for the states of asynchronous holders.
template <class V>
inline constexpr bool IsLoadState = false;
template <class T>
inline constexpr bool IsLoadState<LoadState<T>> = true;

}  // namespace kest::state
