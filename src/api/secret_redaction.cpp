/*
 * Replaces a secret in place, left to right, resuming after each inserted marker.
 */
#include "api/secret_redaction.h"

namespace kest::api {

std::string redactSecret(std::string text, std::string_view secret) {
  // An empty secret matches everywhere, so the loop would never end.
  if (secret.empty()) return text;
  for (auto at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kRedacted.size()))
    text.replace(at, secret.size(), kRedacted);
  return text;
}

}  // namespace kest::api
