/*
 * Supplies the default folders from two macros, which must expand to string literals.
 */
#include "backend/server_options.h"

namespace kest::backend {

QString defaultDataDir() {
  return QStringLiteral(KEST_BACKEND_DATA_DIR);
}

QString defaultMediaDir() {
  return QStringLiteral(KEST_BACKEND_MEDIA_DIR);
}

}  // namespace kest::backend
