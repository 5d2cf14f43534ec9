// Record readers on arbitrary JSON: a reader either refuses the document with a JsonTypeError or
// gives a record that writes back to JSON text reading to an equal record. Any other exception
// escapes and is a finding, as is a crash or a sanitizer report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "fuzz_check.h"

namespace kest::fuzz {

// The document in `data`, or nothing when it is not JSON: a refusal by the parser, which is not
// under test (the module parses without exceptions or catches the parser's).
inline std::optional<api::Json> parseDocument(const std::uint8_t* data, std::size_t size) {
  api::Json document = api::Json::parse(
      std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (document.is_discarded()) return std::nullopt;
  return document;
}

template <class T>
void checkReader(const api::Json& document) {
  std::optional<T> record;
  try {
    record = api::json::ValueReader<T>::read(document);
  } catch (const api::JsonTypeError&) {
    return;
  }
  const std::string written = api::json::write(*record).dump();
  if (!(api::json::ValueReader<T>::read(api::Json::parse(written)) == *record))
    fail(std::string("read, write, read changed a ") + typeid(T).name() + ", written as " + written);
}

// Each reader, for one record and for a list of them (the backend sends both).
template <class... Records>
void checkReaders(const api::Json& document) {
  (checkReader<Records>(document), ...);
  (checkReader<std::vector<Records>>(document), ...);
}

// The whole body of a records fuzz target.
template <class... Records>
int fuzzRecordReaders(const std::uint8_t* data, std::size_t size) {
  const auto document = parseDocument(data, size);
  if (!document) return -1;  // keeps text that is not JSON out of the corpus
  checkReaders<Records...>(*document);
  return 0;
}

}  // namespace kest::fuzz
