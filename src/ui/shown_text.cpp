#include "ui/shown_text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <utility>

namespace kest::ui {

namespace {

// `text` with each tag (from `<` to the next `>`) replaced by `instead`; a `<` that no `>`
// follows is kept.
QString withoutTags(const QString& text, QStringView instead) {
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype open = text.indexOf(u'<', from);
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
    if (close < 0) break;
    out += QStringView(text).sliced(from, open - from);
    out += instead;
    from = close + 1;
  }
  out += QStringView(text).sliced(from);
  return out;
}

double widest(const QStringList& pieces, const QFont& font) {
  const QFontMetricsF metrics(font);
  double most = 0;
  for (const QString& piece : pieces) most = std::max(most, metrics.horizontalAdvance(piece));
  return most;
}

}  // namespace

QString ShownText::plain(const QString& text) {
  if (!text.contains(u'<') && !text.contains(u'&')) return text;
  QString out = withoutTags(text, u"");
  // `&amp;` last, so that an escaped entity ("&amp;lt;") stays as written.
  static const std::pair<QStringView, QStringView> kEntities[] = {
      {u"&nbsp;", u" "},  {u"&lt;", u"<"},  {u"&gt;", u">"},
      {u"&quot;", u"\""}, {u"&#39;", u"'"}, {u"&amp;", u"&"}};
  for (const auto& [entity, character] : kEntities)
    out.replace(entity.toString(), character.toString());
  return out;
}

QStringList ShownText::words(const QString& text) {
  return withoutTags(text, u" ").simplified().split(u' ', Qt::SkipEmptyParts);
}

QStringList ShownText::lines(const QString& text) {
  return withoutTags(text, u" ").split(u'\n');
}

double ShownText::widestWord(const QString& text, const QFont& font) {
  return widest(words(text), font);
}

double ShownText::widestLine(const QString& text, const QFont& font) {
  return widest(lines(text), font);
}

}  // namespace kest::ui
