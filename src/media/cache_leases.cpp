/*
 * Keeps only weak pointers to the leases, so the map itself never holds a file in use. When the
 * last holder lets go, the lease's destructor calls release(), which drops the slot and then runs
 * the callback, if set.
 */
#include "media/cache_leases.h"

namespace kest::media {

std::shared_ptr<const CacheLease> CacheLeases::take(const QString& name) {
  std::weak_ptr<const CacheLease>& slot = leases_[name];
  if (auto lease = slot.lock()) return lease;
  auto lease = std::make_shared<const CacheLease>(shared_from_this(), name);
  slot = lease;
  return lease;
}

bool CacheLeases::isLeased(const QString& name) const {
  const auto it = leases_.find(name);
  return it != leases_.end() && !it->second.expired();
}

void CacheLeases::release(const QString& name) {
  leases_.erase(name);
  if (onReleased_) onReleased_();
}

}  // namespace kest::media
