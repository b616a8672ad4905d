/*
 * Packs what a desktop and a phone leave for one another into bytes or text, and unpacks it again.
 * In the byte messages each length follows the data it measures, so decoding peels fields off the
 * end in the reverse of the order in which they were appended, and what remains at the front needs
 * no length. LoginHandOver and PayResult wrap their own fields as the content of a SessionMessage,
 * so the session goes on last and comes off first. PayData is text and puts its three lengths in
 * front.
 */
#include "login/qr/QRExchange.h"

#include "base/Format.h"
#include "base/Text.h"

namespace kelm {
namespace {

constexpr size_t kLongestSession = 0xff;
constexpr size_t kLongestHandOver = 0x7fff;
constexpr int kMainFields = 6;

// Shortens the caller's view as it goes. The result still points into the original buffer, which
// must outlive it.
std::string_view TakeLast(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) Fail("a relayed message is shorter than it claims");
  const std::string_view last = bytes.substr(bytes.size() - count);
  bytes.remove_suffix(count);
  return last;
}

// The unsigned return type matters: where char is signed, a length of 200 would otherwise come out
// negative.
uint8_t TakeLastByte(std::string_view& bytes) { return TakeLast(bytes, 1)[0]; }

template <class T>
T Require(const std::optional<T>& value) {
  if (!value) Fail("the pay data is damaged");
  return *value;
}

}  // namespace

std::string SessionMessage::Encode() const {
  if (session.size() > kLongestSession) Fail("the relay's session is too long");
  return content + session + static_cast<char>(session.size());
}

SessionMessage SessionMessage::Decode(std::string_view bytes) {
  const std::string_view session = TakeLast(bytes, TakeLastByte(bytes));
  return {std::string(bytes), std::string(session)};
}

std::string LoginHandOver::encode_login_data() const {
  const size_t length = handOverText.size();
  if (length > kLongestHandOver) Fail("the login is too long to hand over");
  // High byte first: a text of 300 bytes is followed by 1 and 44, and decoding gives 1 << 8 | 44 =
  // 300.
  return SessionMessage{accountReply + handOverText + static_cast<char>(length >> 8) + static_cast<char>(length),
                        session}
      .Encode();
}

LoginHandOver LoginHandOver::decode_login_data(std::string_view bytes) {
  const SessionMessage message = SessionMessage::Decode(bytes);
  std::string_view rest = message.content;
  const int low = TakeLastByte(rest);
  const std::string_view text = TakeLast(rest, TakeLastByte(rest) << 8 | low);
  return {std::string(rest), std::string(text), message.session};
}

std::string PayResult::encode_pay_data() const {
  return SessionMessage{result + static_cast<char>(platformId), session}.Encode();
}

PayResult PayResult::decode_pay_data(std::string_view bytes) {
  const SessionMessage message = SessionMessage::Decode(bytes);
  std::string_view rest = message.content;
  const uint8_t platformId = TakeLastByte(rest);
  return {std::string(rest), platformId, message.session};
}

std::string PayData::Encode() const {
  const std::string main = Format("{0},{1},{2},{3},{4},{5}", purchase.productId, purchase.productName, purchase.amount,
                                  purchase.count, purchase.orderIdCom, accountUid);
  // The lengths count UTF-16 units, not the bytes of the string, and Decode must cut by the same
  // unit.
  return fmt::format("{};{};{};", Utf16Length(main), Utf16Length(purchase.extParam), Utf16Length(roleData)) + main +
         purchase.extParam + roleData;
}

PayData PayData::Decode(std::string_view text) {
  std::array<int, 3> lengths;
  for (int& length : lengths) {
    const size_t end = text.find(';');
    // A missing ';' throws here, before end + 1 could wrap round to 0.
    length = Require(end == text.npos ? std::nullopt : ParseInt(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  const auto [mainLength, extLength, roleLength] = lengths;
  // The sum is taken in 64 bits because two large lengths could overflow an int.
  if (mainLength < 0 || extLength < 0 || int64_t{mainLength} + extLength > Utf16Length(text))
    Fail("the pay data is cut short");

  // The product's name may hold commas, so the fields after it are counted from the end.
  List<std::string> fields(Split(Utf16Cut(text, mainLength), ','));
  // For "p1,Sword,big,6,1,o9,77" there are seven fields. Four come off the end and one off the
  // front, and the two left are joined again as "Sword,big".
  if (fields.Count() < kMainFields) Fail("the pay data is damaged");
  PayData data;
  data.accountUid = Require(ParseUInt64(fields.RemoveLast()));
  data.purchase.orderIdCom = fields.RemoveLast();
  data.purchase.count = Require(ParseFloat(fields.RemoveLast()));
  data.purchase.amount = Require(ParseFloat(fields.RemoveLast()));
  data.purchase.productId = fields.RemoveAt(0);
  data.purchase.productName = Join(fields, ",");
  data.purchase.extParam = Utf16Substring(text, mainLength, extLength);
  data.roleData = Utf16Substring(text, mainLength + extLength);
  return data;
}

}  // namespace kelm
