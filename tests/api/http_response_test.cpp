// What the transport checks on a response by itself: the charset of its text and whether the
// whole announced body arrived.
#include <gtest/gtest.h>

#include "api/http_response.h"

namespace kest::test {
namespace {

TEST(HttpResponseTest, TextFollowsTheCharsetAndDefaultsToUtf8) {
  // Written as bytes so that the input does not depend on the source encoding: C3 BC is ü and E2
  // 82 AC is €.
  const QByteArray utf8 = "Gr\xC3\xBCn \xE2\x82\xAC";  // "Grün €"
  struct Case {
    std::string contentType;
    QByteArray body;
    std::string text;
  };
  // Read as iso-8859-1, each byte becomes one character, so C3 BC turns into Ã¼. The UTF-16 body
  // needs its length of 8 because it contains zero bytes, and the invalid FF becomes U+FFFD,
  // encoded as EF BF BD.
  const std::vector<Case> cases = {
      {"", utf8, "Grün €"},
      {"application/json", utf8, "Grün €"},
      {"text/plain; format=flowed", utf8, "Grün €"},
      {"application/json;charset=UTF-8", utf8, "Grün €"},
      {"application/json; charset=latin1", "Gr\xFCn", "Grün"},
      {"text/plain; Charset=\"iso-8859-1\"", utf8, "GrÃ¼n â\u0082¬"},
      {"application/json; charset=utf-16le", QByteArray("G\0r\0\xFC\0n\0", 8), "Grün"},
      {"application/json; charset=x-unknown", utf8, "Grün €"},
      {"application/json", "bad \xFF byte", "bad \xEF\xBF\xBD byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contentType);
    api::HttpResponse response{.statusCode = 200, .body = c.body};
    // An empty type leaves the header out, which tests a missing header rather than an empty one.
    if (!c.contentType.empty()) response.headers["content-type"] = c.contentType;
    EXPECT_EQ(response.text(), c.text);
  }
}

TEST(HttpResponseTest, ABodyShorterThanAnnouncedIsNoticed) {
  struct Case {
    api::Headers headers;
    qsizetype bodySize;
    bool shorter;
  };
  // " 10 " against 4 bytes shows that spaces are ignored. A length that is not a number announces
  // nothing, and with gzip 40 counts encoded bytes, so 10 are not too few.
  const std::vector<Case> cases = {
      {{{"content-length", "10"}}, 10, false},
      {{{"content-length", " 10 "}}, 4, true},
      {{{"content-length", "10"}}, 0, true},
      {{}, 3, false},
      {{{"content-length", "ten"}}, 3, false},
      {{{"content-length", "40"}, {"content-encoding", "gzip"}}, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bodySize);
    const api::HttpResponse response{
        .statusCode = 200, .headers = c.headers, .body = QByteArray(c.bodySize, 'x')};
    EXPECT_EQ(response.isShorterThanAnnounced(), c.shorter);
  }
}

}  // namespace
}  // namespace kest::test
