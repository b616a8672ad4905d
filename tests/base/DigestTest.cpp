#include "base/Digest.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

// A digest of bytes that come in pieces is that of the whole, and a stream once finished starts again as new.
TEST(Digest, PiecesGiveTheWholesDigestAndAFinishedStreamStartsAnew) {
  constexpr char kOfAbc[] = "900150983cd24fb0d6963f7d28e17f72";
  EXPECT_EQ(Md5("abc"), kOfAbc);
  Md5Stream stream;
  stream.Add(AsBytes(std::string_view("a")));
  stream.Add(AsBytes(std::string_view("bc")));
  EXPECT_EQ(stream.Finish(), kOfAbc);
  stream.Add(AsBytes(std::string_view("abc")));
  EXPECT_EQ(stream.Finish(), kOfAbc);
  EXPECT_EQ(stream.Finish(), Md5(""));
  EXPECT_TRUE(IsDigest(kOfAbc));
  for (const char* other : {"", "900150983CD24FB0D6963F7D28E17F72", "900150983cd24fb0d6963f7d28e17f7", "../x"}) {
    EXPECT_FALSE(IsDigest(other)) << other;
  }
}

}  // namespace
}  // namespace kelm
