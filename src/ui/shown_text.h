// The words of a text as it is drawn and read, for texts that may be styled (Qt Quick's rich or
// styled text, whose tags are neither drawn nor read):
//   Accessible.name: ShownText.plain(text)
//   readonly property real widestWord: ShownText.widestWord(text, metrics.font)
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QStringList>

namespace kest::ui {

class ShownText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The text as read: tags left out, the entities of styled text (&amp; &lt; &gt; &quot; &#39;
  // &nbsp;) as the characters they stand for. A text with neither comes back as it is.
  Q_INVOKABLE static QString plain(const QString& text);
  // The words, as the text wraps them: the pieces between white space and tags.
  static QStringList words(const QString& text);
  // The lines as given (a tag counts as a space), before any wrapping.
  static QStringList lines(const QString& text);
  // The advance of the widest word, and of the widest line unwrapped, in `font` (as Qt Quick's
  // FontMetrics measures them).
  Q_INVOKABLE static double widestWord(const QString& text, const QFont& font);
  Q_INVOKABLE static double widestLine(const QString& text, const QFont& font);
};

}  // namespace kest::ui
