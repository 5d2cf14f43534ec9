/*
 * Registers by name what QML reads and calls here: file lookups keyed by URL and two sets of audio
 * switches. The toQml overloads turn settings into a map and a file into its path, or an empty
 * string without one. A set of switches is one readable holder plus three actions that change it
 * through its controller.
 */
#include "media_views/media_qml.h"

#include "media/audio_settings_controllers.h"
#include "media/media_cache_holders.h"

namespace kest::media_views {

namespace {

QVariant toQml(const media::AudioSettings& settings) {
  return QVariantMap{{"audioName", settings.audioName},
                     {"timingCues", settings.timingCues},
                     {"formTips", settings.formTips}};
}

QVariant toQml(const std::optional<media::CachedFile>& file) {
  return file ? file->path : QString();
}

// "<name>.setAudioName", "<name>.setTimingCues", "<name>.setFormTips" flip one switch each.
template <class Controller>
void addSwitches(ui::QmlHolders& holders, const QString& name,
                 const state::ControllerHolder<Controller>& holder) {
  holders.add(name, ui::bindHolder(holder, [](const media::AudioSettings& s) { return toQml(s); }));
  // References suffice for the holders and the name because flip runs only during this call. The
  // action it adds is kept beyond it, so that one copies the holder and the member pointer.
  const auto flip = [&holders, &name, holder](const char* operation,
                                              void (media::AudioSwitches::*toggle)()) {
    // The controller is looked up at each call. Arguments are ignored, so two calls in a row flip
    // the switch twice whatever they pass.
    holders.addAction(name + "." + operation, [holder, toggle](state::Container& c,
                                                                const QVariantList&) {
      (c.controller(holder).get()->*toggle)();
      return QVariant();
    });
  };
  flip("setAudioName", &media::AudioSwitches::setAudioName);
  flip("setTimingCues", &media::AudioSwitches::setTimingCues);
  flip("setFormTips", &media::AudioSwitches::setFormTips);
}

}  // namespace

void registerQmlHolders(ui::QmlHolders& holders) {
  // "cachedFile" (argument: the URL): the local copy's path, "" when none is cached yet (a
  // download starts then); "storedFile": the same without a download.
  const std::function<std::string(const QVariant&)> url = [](const QVariant& value) {
    // An argument that has no text form gives an empty key.
    return value.toString().toStdString();
  };
  const auto path = [](const std::optional<media::CachedFile>& file) { return toQml(file); };
  holders.add("cachedFile", ui::bindFamily(media::cachedFileProvider, url, path));
  holders.add("storedFile", ui::bindFamily(media::storedFileProvider, url, path));
  addSwitches(holders, "audioSettings", media::audioSettingsControllerProvider);
  addSwitches(holders, "prescriptionAudioSettings",
              media::prescriptionAudioSettingsControllerProvider);
}

}  // namespace kest::media_views
