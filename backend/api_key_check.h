// Checks the "Authorization: Apikey <key>" header of a request against the configured key.
#pragma once

#include <QByteArray>
#include <QHttpServerRequest>
#include <QString>

namespace kest::backend {

class ApiKeyCheck {
 public:
  explicit ApiKeyCheck(const QString& apiKey);

  // The header name and the "Apikey" scheme are matched case-insensitively, the key exactly.
  [[nodiscard]] bool accepts(const QHttpServerRequest& request) const;

 private:
  QByteArray key_;
};

}  // namespace kest::backend
