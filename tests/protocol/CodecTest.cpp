/*
 * Compares the project's own message encoder with the protobuf library, used here as the
 * reference, and then pins single rules with bytes written by hand. The first test goes through
 * all message types with sample bodies; the others cover defaults, presence, merging, lengths,
 * enumerations, malformed input, text and copies. In those bytes a tag is the field number times
 * eight plus the wire type, so "\x08" opens field 1 as a number and "\x1a" field 3 with a length.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "base/Fault.h"
#include "protocol/Bag.h"
#include "protocol/Catalog.h"
#include "protocol/CharacterStore.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Team.h"
#include "protocol/World.h"
#include "tests/support/Errors.h"
#include "tests/support/SampleBodies.h"

namespace kelm {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Codec, EveryMessageAgreesWithTheReferenceInBothDirections) {
  int fields = 0;
  for (const MessageType& type : AllMessageTypes()) {
    SCOPED_TRACE(type.Name());
    for (uint32_t seed = 0; seed < 3; ++seed) {
      const std::string body = SampleBody(type.Name(), seed);
      const auto ours = type.Create();
      ours->MergeFrom(body);
      // An unknown field here would mean that our type lacks a field the reference has; it would
      // still be written back, so the comparison of bytes alone could miss it.
      ASSERT_EQ(ours->unknown_fields(), "");
      ASSERT_EQ(ours->Encode(), body);
    }

    // A new message is the one thing that we write and the reference did not write first.
    const auto theirs = NewReferenceMessage(type.Name());
    const auto fresh = NewReferenceMessage(type.Name());
    fields += theirs->GetDescriptor()->field_count();
    try {
      ASSERT_TRUE(theirs->ParsePartialFromString(type.Create()->Encode()));
      EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equivalent(*theirs, *fresh));
    } catch (const WireError& error) {
      // A new message may hold a required enumeration that has no constant for 0. It cannot be
      // encoded until it is set, so this one error is accepted.
      EXPECT_THAT(error.what(), HasSubstr("0 is not a constant"));
    }
  }
  // The totals are fixed so that a type or field dropped from both sides does not go unnoticed.
  // They must be changed along with the protocol.
  EXPECT_EQ(AllMessageTypes().size(), 1733u);
  EXPECT_EQ(fields, 4827);
}

TEST(Codec, NumbersAreWrittenWhenRequiredOrNotAtTheirDefault) {
  ItemSellProto sale;
  EXPECT_EQ(sale.Encode(), "\x08\x00"s);
  sale.set_index(300);
  sale.set_num(-1);
  // 300 is 2 * 128 + 44, written low part first as ac 02. A negative number is extended to 64 bits
  // and so takes ten bytes.
  EXPECT_EQ(sale.Encode(), "\x08\xac\x02\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"s);
  EXPECT_EQ(Decode<ItemSellProto>(sale.Encode()).num(), -1);

  CharacterArenaData arena;
  EXPECT_EQ(arena.historyRankId(), 5001u);
  EXPECT_EQ(arena.Encode(), "");
  // What counts is the field's own default, here 5001, so a 0 has to be written or the reader
  // would take it for 5001.
  arena.set_historyRankId(0);
  EXPECT_EQ(arena.Encode(), "\x18\x00"s);

  auto follow = Decode<WCTeamEnsureFollowNotify>("");
  EXPECT_TRUE(follow.isSameScene());
  follow.set_isSameScene(false);
  EXPECT_EQ(follow.Encode(), "\x18\x00"s);

  WishData wish;
  EXPECT_EQ(wish.status(), WishStatus::HARVEST);
  EXPECT_EQ(wish.Encode(), "");
}

TEST(Codec, UnsetAndEmptyDifferExceptInOptionalStrings) {
  ClientLoginReq login;
  login.set_device("");
  // The empty device leaves no trace; the two bytes are field 1, which is written even when nobody
  // set it.
  EXPECT_EQ(login.Encode(), "\x08\x00"s);
  login.set_sdkString("");
  EXPECT_EQ(login.Encode(), "\x08\x00\x12\x00"s);

  UseItemArgProto use;
  use.set_str("");
  EXPECT_EQ(use.Encode(), "\x2a\x00"s);

  PackageUseReq request;
  request.mutable_arg();
  // Asking for the mutable part is enough to make it present, and an empty part travels as a tag
  // and a length of 0.
  EXPECT_EQ(request.Encode(), "\x08\x00\x1a\x00"s);
  EXPECT_TRUE(Decode<PackageUseReq>(request.Encode()).has_arg());

  // A required message may be missing on both sides. Only reading it is a fault.
  const auto move = Decode<ActorMove>(ActorMove().Encode());
  EXPECT_THAT([&] { move.currentPos(); }, ThrowsMessage<Fault>(HasSubstr("ActorMove.currentPos")));
  EXPECT_THROW(move.path()[0], Fault);
}

TEST(Codec, FieldsMayComeInAnyOrderRepeatedPackedOrUnknown) {
  // Field 100, item_num 1, inlay 5, inlay packed (6, 300), soul twice, item_num 2, item_id 9.
  const auto item = Decode<ItemProtoInfo>(
      "\xa0\x06\x07\x10\x01\x80\x01\x05\x82\x01\x03\x06\xac\x02\x6a\x02\x10\x03\x6a\x02\x18\x04\x10\x02\x08\x09"s);
  // For a single number the last value wins, while the two pieces of soul are merged field by
  // field.
  EXPECT_EQ(item.item_id(), 9u);
  EXPECT_EQ(item.item_num(), 2);
  EXPECT_THAT(item.inlay(), ElementsAre(5, 6, 300));
  EXPECT_EQ(item.soul().confing_times(), 3);
  EXPECT_EQ(item.soul().use_times(), 4);
  // Written back, the fields stand in order of their numbers, each inlay has a tag of its own, and
  // the unknown field 100 is kept at the end.
  EXPECT_EQ(item.Encode(),
            "\x08\x09\x10\x02\x6a\x04\x10\x03\x18\x04\x80\x01\x05\x80\x01\x06\x80\x01\xac\x02\xa0\x06\x07"s);
}

TEST(Codec, EmbeddedLengthsOfOneTwoAndThreeBytes) {
  // The text's own tag and length add to the size of the part around it: 125 gives 127, the most
  // that one length byte holds, and 126 gives 128. Likewise 16,380 gives 16,383, the most for two
  // bytes, and 16,381 needs three.
  for (const size_t size : {125, 126, 16'380, 16'381}) {
    PackageUseReq request;
    request.mutable_arg().set_str(std::string(size, 'x'));
    const auto theirs = NewReferenceMessage("PackageUseReq");
    ASSERT_TRUE(theirs->ParseFromString(request.Encode()));
    EXPECT_EQ(theirs->SerializeAsString(), request.Encode());
    EXPECT_EQ(Decode<PackageUseReq>(request.Encode()).arg().str().size(), size);
  }
}

TEST(Codec, OnlyConstantsOfAnEnumerationTravel) {
  ClientToCenterDeleteAccountReq request;
  // The state starts out as no constant of its enumeration, so a request nobody filled in is
  // refused when it is written, just as an unknown value such as 3 is refused when it is read.
  EXPECT_THROW(request.Encode(), WireError);
  request.set_state(ClientToCenterDeleteAccountReq::enDeleteState::enDeleteState_Yes);
  EXPECT_EQ(request.Encode(), "\x08\x00\x10\x01"s);
  EXPECT_THROW(Decode<ClientToCenterDeleteAccountReq>("\x10\x03"), WireError);
  EXPECT_EQ(EnumName(ERetCode::RET_DAILYWISH_HARVEST_NOT_GET), "RET_DAILYWISH_HARVEST_NOT_GET");
}

TEST(Codec, MalformedBodiesAreRefused) {
  // Bodies that hold a zero byte carry the s suffix, as a plain literal would end at that byte. In
  // "value past its message" the part is one byte long and holds only a tag, so the 01 behind it
  // must not be taken as its value. The 40,000 opened groups check that nesting has a limit and
  // does not use up the stack.
  const std::pair<const char*, std::string> cases[] = {
      {"no value", "\x08"},
      {"half a number", "\x08\x80"},
      {"endless number", "\x08" + std::string(11, '\xff') + "\x01"},
      {"half a tag", "\x80"},
      {"field 0", "\x00\x00"s},
      {"wrong wire type", "\x0d\x01\x02\x03\x04"},
      {"length past the body", "\x1a\x05\x08\x01"},
      {"length of 2^63", "\x1a" + std::string(9, '\x80') + "\x01"},
      {"value past its message", "\x1a\x01\x08\x01"},
      {"half a float", "\x1a\x05\x12\x03\x0d\x00\x00"s},
      {"unknown field past the body", "\x7a\x05x"},
      {"stray end of a group", "\x7c"},
      {"endless groups", std::string(40'000, '\x7b')},
  };
  for (const auto& [what, body] : cases) EXPECT_THROW(Decode<PackageUseReq>(body), WireError) << what;
}

TEST(Codec, StringsAreAlwaysValidText) {
  EXPECT_EQ(Decode<ClientLoginReq>("\x12\x03z\xffz").sdkString(), "z\uFFFDz");
  // "\xe9" opens a character of three bytes that never come; the broken start gives one
  // replacement character.
  EXPECT_EQ(Decode<ClientLoginReq>("\x12\x02z\xe9").sdkString(), "z\uFFFD");
  EXPECT_EQ(Decode<ClientLoginReq>("\x12\x02\x80\x00"s).sdkString(), "\uFFFD\0"s) << "a lone high bit";
}

TEST(Codec, ACopyOwnsItsParts) {
  PackageUseReq original;
  original.mutable_arg().mutable_target_pos().set_x(1);
  PackageUseReq copy = original;
  copy.mutable_arg().mutable_target_pos().set_x(2);
  EXPECT_EQ(original.arg().target_pos().x(), 1);

  // A part from a weakly imported topic is on the heap.
  CharacterDBBaseInfo stored;
  const CharacterDBGuideDupInfo& part = stored.mutable_guide_dup();
  CharacterDBBaseInfo storedCopy = stored;
  // The copy must have a part at another address, or a change to one message would show in the
  // other.
  EXPECT_NE(&storedCopy.guide_dup(), &part);
  storedCopy = CharacterDBBaseInfo();
  EXPECT_FALSE(storedCopy.has_guide_dup());
  EXPECT_TRUE(stored.has_guide_dup());
}

}  // namespace
}  // namespace kelm
