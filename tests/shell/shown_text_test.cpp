// The words of a styled text as it is read and as it wraps.
#include <gtest/gtest.h>

#include "ui/shown_text.h"

using kest::ui::ShownText;

TEST(ShownText, PlainLeavesOutTagsAndDecodesEntities) {
  const struct {
    QString text;
    QString plain;
  } cases[] = {
      {"Just words", "Just words"},
      {"<b>Bold</b> and <font color=\"#FF0000\">red</font>", "Bold and red"},
      {"Fish &amp; chips&nbsp;&lt;3 &quot;fresh&quot; &#39;daily&#39; &gt;",
       "Fish & chips <3 \"fresh\" 'daily' >"},
      {"&amp;lt; stays as written", "&lt; stays as written"},
      {"1 < 2 with no closing mark", "1 < 2 with no closing mark"},
      {"a<br>b", "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText::plain(c.text), c.plain) << c.text.toStdString();
}

TEST(ShownText, WordsAndLinesCountTagsAsSpaces) {
  const struct {
    QString text;
    QStringList words;
    QStringList lines;
  } cases[] = {
      {"", {}, {""}},
      {"  Two\twords  ", {"Two", "words"}, {"  Two\twords  "}},
      {"<b>Strong</b>point\nnext line",
       {"Strong", "point", "next", "line"},
       {" Strong point", "next line"}},
      {"a<br>b", {"a", "b"}, {"a b"}},
      {"x < y", {"x", "<", "y"}, {"x < y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ShownText::words(c.text), c.words);
    EXPECT_EQ(ShownText::lines(c.text), c.lines);
  }
}
