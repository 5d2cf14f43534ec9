/*
 * Merges a configuration update into a copy of the current keys and hashes the result's type. The
 * current keys are never changed in place.
 */
#include "module/module_keys.h"

#include "util/hash.h"

namespace kest::module {

std::vector<std::string> ModuleKeys::defaultDashboardItems() {
  return {"assessments", "prescriptions", "workout", "minis", "health-score"};
}

// An unset optional keeps the current value, so an update cannot return assessmentId or reliefId
// to unset. With primaryColor unset, "#3E66B9" stays; dashboardItems differs, as leaving it unset
// brings back the default list even after a custom one.
ModuleKeys ModuleKeys::copyWith(const ModuleKeysUpdate& update) const {
  ModuleKeys next = *this;
  next.apiKey = update.apiKey;
  next.userId = update.userId;
  next.workoutCategories = update.workoutCategories;
  next.dashboardItems = update.dashboardItems.value_or(defaultDashboardItems());
  if (update.assessmentId) next.assessmentId = update.assessmentId;
  if (update.isAppBarTransparent) next.isAppBarTransparent = *update.isAppBarTransparent;
  if (update.fontFamily) next.fontFamily = *update.fontFamily;
  if (update.primaryColor) next.primaryColor = *update.primaryColor;
  if (update.startingPage) next.startingPage = *update.startingPage;
  if (update.apiBaseUrl) next.apiBaseUrl = *update.apiBaseUrl;
  if (update.textTheme) next.textTheme = update.textTheme;
  if (update.colorTheme) next.colorTheme = update.colorTheme;
  if (update.reliefId) next.reliefId = update.reliefId;
  return next;
}

}  // namespace kest::module

// Covers the same fields that the defaulted == compares. Hashing a field that == ignored would
// give equal keys different hashes, so the two must change together.
std::size_t std::hash<kest::module::ModuleKeys>::operator()(
    const kest::module::ModuleKeys& k) const {
  using kest::util::hashAll;
  return hashAll(k.apiKey, k.userId, k.assessmentId, k.isAppBarTransparent, k.fontFamily,
                 k.primaryColor, k.startingPage, k.apiBaseUrl, k.textTheme, k.colorTheme,
                 k.workoutCategories, k.reliefId, k.dashboardItems);
}
