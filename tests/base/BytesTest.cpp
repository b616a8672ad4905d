#include "base/Bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Fault.h"

namespace kelm {
namespace {

// A length takes one more byte at each power of 128; a text of each edge's length reads back whole, and so does what
// follows it.
TEST(Bytes, TextsOfEveryLengthClassReadBackWhole) {
  const std::pair<size_t, size_t> cases[] = {{0, 1}, {127, 1}, {128, 2}, {129, 2}, {16383, 2}, {16384, 3}};
  for (const auto& [length, lengthBytes] : cases) {
    const std::string text(length, 't');
    ByteWriter writer;
    writer.WriteText(text);
    writer.Write<int32_t>(-7);
    EXPECT_EQ(writer.Size(), lengthBytes + length + 4) << length;
    ByteReader reader(writer.View());
    EXPECT_EQ(reader.ReadText(), text) << length;
    EXPECT_EQ(reader.Read<int32_t>(), -7) << length;
    EXPECT_TRUE(reader.AtEnd()) << length;
  }
}

TEST(Bytes, ALengthPastItsBoundsOrTheEndIsRefused) {
  const std::vector<uint8_t> tooLarge{0xff, 0xff, 0xff, 0xff, 0x7f};
  EXPECT_THROW(ByteReader(tooLarge).ReadLength(), Fault);
  const std::vector<uint8_t> cut{0x80};
  EXPECT_THROW(ByteReader(cut).ReadLength(), Fault);
  const std::vector<uint8_t> shortText{3, 'a', 'b'};
  EXPECT_THROW(ByteReader(shortText).ReadText(), Fault);
}

}  // namespace
}  // namespace kelm
