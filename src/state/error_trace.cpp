/*
 * Turns a captured exception into text by rethrowing it and catching it by type: null gives an
 * empty string, and anything not derived from std::exception gives "unknown error".
 */
#include "state/error_trace.h"

#include <stdexcept>

namespace kest::state {
namespace {

// Recursion ends where rethrow_if_nested returns without throwing; A wrapping B gives A, then
// "caused by: B".
void appendChain(const std::exception& e, std::string& out, int depth) {
  if (depth > 0) out += "\ncaused by: ";
  out += e.what();
  try {
    std::rethrow_if_nested(e);
  } catch (const std::exception& inner) {
    appendChain(inner, out, depth + 1);
  } catch (...) {
    out += "\ncaused by: unknown error";
  }
}

}  // namespace

std::string describeException(std::exception_ptr error) {
  if (!error) return {};
  std::string out;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    appendChain(e, out, 0);
  } catch (...) {
    out = "unknown error";
  }
  return out;
}

std::string exceptionMessage(std::exception_ptr error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace kest::state
