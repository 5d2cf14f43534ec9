// The cached copy of a URL as a screen watches it: `value` is the local file's path, "" while
// none is known.
//   CachedFileWatch { url: ... }   starts a download into the cache when there is no copy
//   StoredFileWatch { url: ... }   the same without a download, for a screen that fetches the
//                                  clip itself once it knows the stream plays
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <optional>
#include <string>

#include "media/cached_file.h"
#include "state/container.h"
#include "ui/holder_watch.h"

namespace kest::media_views {

class FileWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged FINAL)
  Q_PROPERTY(QString value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] QString url() const { return url_; }
  void setUrl(const QString& url);
  [[nodiscard]] QString value() const { return value_; }

 signals:
  void urlChanged();

 protected:
  using Lookup =
      state::Family<state::Holder<state::LoadState<std::optional<media::CachedFile>>>, std::string>;
  // Subscribes to the lookup's member for the URL.
  state::Subscription watchFile(state::Container& container, const Lookup& lookup);

 private:
  QString url_;
  QString value_;
};

class CachedFileWatch : public kest::media_views::FileWatch {
  Q_OBJECT
  QML_ELEMENT

 public:
  using FileWatch::FileWatch;

 protected:
  state::Subscription subscribe(state::Container& container) override;
};

class StoredFileWatch : public kest::media_views::FileWatch {
  Q_OBJECT
  QML_ELEMENT

 public:
  using FileWatch::FileWatch;

 protected:
  state::Subscription subscribe(state::Container& container) override;
};

}  // namespace kest::media_views
