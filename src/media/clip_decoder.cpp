#include "media/clip_decoder.h"

#include <memory>
#include <stdexcept>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "media/completion.h"
#include "media/pcm_clip.h"

namespace kest::media {
namespace {

struct Decoding {
  std::vector<std::int16_t> samples;
  QString error;
  Completion done;
};

}  // namespace

QCoro::Task<std::vector<std::int16_t>> decodeClipFile(QString path) {
  const auto decoding = std::make_shared<Decoding>();
  auto* decoder = new QAudioDecoder;
  decoder->setAudioFormat(pcmFormat());
  decoder->setSource(QUrl::fromLocalFile(path));
  // The waiter resumes on a later turn: the decoder must not be deleted inside its own signal.
  const auto finish = [decoder, weak = std::weak_ptr(decoding)] {
    decoder->disconnect();
    decoder->deleteLater();
    QTimer::singleShot(0, [weak] {
      if (const auto live = weak.lock()) live->done.complete();
    });
  };
  QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, decoding] {
    const QAudioBuffer buffer = decoder->read();
    if (buffer.format() != pcmFormat()) {
      decoding->error = QStringLiteral("the decoder gave another format");
      return;
    }
    const auto* data = buffer.constData<std::int16_t>();
    decoding->samples.insert(decoding->samples.end(), data, data + buffer.sampleCount());
  });
  QObject::connect(decoder, &QAudioDecoder::finished, decoder, finish);
  QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                   [decoder, decoding, finish] {
                     decoding->error = decoder->errorString();
                     finish();
                   });
  decoder->start();
  co_await decoding->done.wait();
  if (!decoding->error.isEmpty()) throw std::runtime_error(decoding->error.toStdString());
  if (decoding->samples.empty()) throw std::runtime_error("the clip holds no sound");
  co_return std::move(decoding->samples);
}

}  // namespace kest::media
