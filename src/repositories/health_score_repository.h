// The health-score feature's path to the backend: the user's score and flagged body segments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/records/health_score_records.h"
#include "state/container.h"

namespace kest::repositories {

// Every operation fails with an api::GeneralException whose message is the text of the
// underlying failure (transport, status, body, types, or the backend's refusal).
class IHealthScoreRepository {
 public:
  virtual ~IHealthScoreRepository() = default;

  // 0 when the backend sends no score.
  [[nodiscard]] virtual QCoro::Task<std::int64_t> getUserHealthScore(
      const std::string& userId) const = 0;
  // In the backend's order; one unreadable flag fails the whole call.
  [[nodiscard]] virtual QCoro::Task<std::vector<api::health_score::UserBodyFlag>> getUserBodyFlags(
      const std::string& userId) const = 0;
};

// Reads optionsClientProvider afresh at every call, so a call uses the keys current then.
class HealthScoreRepository final : public IHealthScoreRepository {
 public:
  explicit HealthScoreRepository(state::Container& container) : container_(&container) {}

  [[nodiscard]] QCoro::Task<std::int64_t> getUserHealthScore(
      const std::string& userId) const override;
  [[nodiscard]] QCoro::Task<std::vector<api::health_score::UserBodyFlag>> getUserBodyFlags(
      const std::string& userId) const override;

 private:
  state::Container* container_;
};

}  // namespace kest::repositories
