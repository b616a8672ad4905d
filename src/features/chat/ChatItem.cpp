/*
 * Turns a chat line between its forms: typed text with links, rich markup for display, the sent
 * form with a size in front, and plain text. Sending puts the links in, escapes the rest, expands
 * the emoji and prefixes the size; on the receiving side SetSizeValue takes that prefix off again.
 * Links are placed before emoji, because a link is found by its name in the text as it was typed.
 * The clearing functions go the other way and strip tags to differing degrees.
 */
#include "features/chat/ChatItem.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Text.h"
#include "core/Log.h"
#include "features/chat/ChatMgr.h"
#include "login/voice/VoiceSDK.h"
#include "ui/widgets/richtext/RichMarkup.h"
#include "ui/widgets/richtext/RichTextConfig.h"

namespace kelm {
namespace {

// Type 3, data "42", colour "ff0000" and name "Sword" give "/ev3,42/eve/ul[ff0000]Sword[-]/ule".
// Without a colour the opening bracket is left out, but the closing "[-]" stays.
std::string LinkMarkup(const LinkInfo& link) {
  std::string markup = Format("/ev{0:D},{1}/eve/ul", link.linkType, link.linkData);
  if (!link.linkColor.empty()) markup += "[" + link.linkColor + "]";
  return markup + link.linkName + "[-]/ule";
}

// A piece of text, and whether it is already a link's markup, which later links must not search.
struct Piece {
  std::string text;
  bool markup = false;
};

// With `escaped`, what lies between the links is the player's own text, whose slashes are no markup.
std::string WithLinks(const std::string& text, const List<Ptr<LinkInfo>>& links, bool escaped) {
  // The text starts as one piece, and each link found splits a piece into before, link and after.
  std::vector<Piece> pieces{{text, false}};
  for (const Ptr<LinkInfo>& link : links) {
    // An empty name would be found at position 0 of any text and put in a link that nobody can
    // see.
    if (!link || link->linkName.empty()) continue;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].markup) continue;
      const size_t at = pieces[i].text.find(link->linkName);
      if (at == std::string::npos) continue;
      const std::string before = pieces[i].text.substr(0, at);
      const std::string after = pieces[i].text.substr(at + link->linkName.size());
      pieces[i] = {before, false};
      pieces.insert(pieces.begin() + static_cast<long>(i) + 1, {{LinkMarkup(*link), true}, {after, false}});
      // One link takes one occurrence. Two links named "Sword" in "Sword Sword" therefore take the
      // first and the second, as the first is markup by the time the second is searched for.
      break;
    }
  }
  std::string joined;
  // Escaping waits until the links are placed: done earlier, it could change a name in the text so
  // that its link is no longer found, and done on the joined text it would spoil the links' own
  // slashes.
  for (const Piece& piece : pieces) joined += escaped && !piece.markup ? ChatItem::EscapeTyped(piece.text) : piece.text;
  return joined;
}

std::string WithEmoji(const std::string& text) {
  const std::vector<std::string> pieces = Split(text, ChatMgr::chatEmojiSymbol);
  if (pieces.size() == 1) return text;
  // What stands before the first symbol cannot be an emoji, so the loop starts at the second
  // piece.
  std::string joined = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    // An id is three UTF-16 units long, and a leading '1' marks an animated one. If "105" is in
    // the animated table, a piece "105 you" becomes "/an105 you" and the symbol is dropped;
    // otherwise the symbol is put back.
    if (Utf16Length(piece) > 2) {
      const std::string id = Utf16Substring(piece, 0, 3);
      const bool animated = id.front() == '1';
      const auto& config = RichTextConfig::msInst();
      // Other players' texts come through here too, and "&" is an ordinary character: an id that neither table
      // has stays as typed without a log line, so that nobody's text can fill the error log.
      const auto& names = animated ? config.mAniInterpreter : config.mSpriteInterpreter;
      const std::string name = names.GetOr(id);
      if (!name.empty()) {
        joined += (animated ? "/an" : "/ig") + piece;
        continue;
      }
    }
    joined += ChatMgr::chatEmojiSymbol + piece;
  }
  return joined;
}

bool IsTagPiece(std::string_view piece) {
  for (std::string_view tag : {"cl", "bd", "ft", "ul", "ev", "ig", "an"}) {
    if (piece.starts_with(tag)) return true;
  }
  return false;
}

}  // namespace

std::string ChatItem::GetSizeText() const { return Format("{0},{1}.", TruncateToInt(size.x), TruncateToInt(size.y)); }

// Splits "120,36.Hello" into the size 120 by 36 and the text "Hello". Meant to run once on a
// received text: a second run would take the words up to the next full stop for a size and log an
// error. Text without a full stop is left alone, and a prefix that does not parse stays in the
// text.
void ChatItem::SetSizeValue() {
  if (text.empty()) return;
  const size_t stop = text.find('.');
  if (stop == std::string::npos) return;
  const std::string prefix = text.substr(0, stop);
  const std::vector<std::string> parts = Split(prefix, ',');
  const auto width = parts.size() >= 2 ? ParseInt(parts[0]) : std::nullopt;
  const auto height = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!width || !height) {
    Log::Error("Bad chat data {0}", prefix);
    return;
  }
  // The size comes from another player's client, and sizes this row in every list: an impossible one is dropped, so
  // that the cell measures itself.
  const bool believable = *width >= 0 && *height >= 0 && *width <= kMaxWidth && *height <= kMaxHeight;
  size = believable ? Vec2(static_cast<float>(*width), static_cast<float>(*height)) : Vec2(0, 0);
  // The prefix goes even when its size was refused, so that it does not appear in the message.
  text = text.substr(stop + 1);
}

std::string ChatItem::GetRichText() const {
  if (text.empty()) return {};
  return WithEmoji(WithLinks(text, linkInfos, false));
}

// The size must come first and end in its full stop, because SetSizeValue cuts at the first one it
// meets.
std::string ChatItem::GetSendText() const { return GetSizeText() + GetSentRichText(); }

std::string ChatItem::GetSentRichText() const {
  return text.empty() ? std::string() : WithEmoji(WithLinks(text, linkInfos, true));
}

std::string ChatItem::EscapeTyped(std::string_view typed) { return EscapeRichMarkup(typed); }

// Cuts out one stretch, from the first start mark to the end of the first end mark. With only the
// start mark the rest of the text goes; with only the end mark, everything up to and including it.
std::string ChatItem::ClearRichText(const std::string& participleStart, const std::string& participleEnd,
                                    const std::string& content) {
  const size_t start = content.find(participleStart);
  const size_t end = content.find(participleEnd);
  const std::string before = start == std::string::npos ? std::string() : content.substr(0, start);
  const size_t afterAt = end == std::string::npos ? content.size() : end + participleEnd.size();
  const std::string after = afterAt >= content.size() ? std::string() : content.substr(afterAt);
  // Neither mark found leaves both halves empty, and the content then comes back whole.
  if (before.empty() && after.empty()) return content;
  return before + after;
}

std::string ChatItem::GetShowText() const {
  if (text.empty()) return {};
  // "/ule" has to go before "/ul": the other way round, each "/ule" would leave an "e" behind.
  const std::string plain = ReplaceAll(ReplaceAll(GetRichText(), "/ule", ""), "/ul", "");
  return ClearRichText("/ev", "/eve", plain);
}

std::string ChatItem::ClearMarkup(std::string_view marked) {
  // Brackets become slash tags, so that one split handles both. "[ff0000]Sword[-]" turns into the
  // pieces "clff0000", "cleSword", "cl-" and "cle", of which only "Sword" is kept.
  const std::string tagged = ReplaceAll(ReplaceAll(marked, "]", "/cle"), "[", "/cl");
  std::string plain;
  for (const std::string& piece : Split(tagged, '/')) {
    if (piece.size() > 2 && IsTagPiece(piece)) {
      // An 'e' after the tag's two letters closes it, and what follows is visible text. An opening
      // piece holds the tag's value and is dropped whole.
      if (piece[2] == 'e') plain += piece.substr(3);
    } else if (piece.size() > 1 && piece.front() == 'n') {
      // The "n" tag has one letter, so its closing 'e' comes one place earlier.
      if (piece[1] == 'e') plain += piece.substr(2);
    } else {
      plain += piece;
    }
  }
  return plain;
}

std::string ChatItem::GetNormalText() {
  if (text.empty()) return {};
  // Changes the stored text, not just the result: later calls on this item see slash tags where
  // the brackets were. ClearMarkup then finds no brackets left to replace.
  text = ReplaceAll(ReplaceAll(text, "]", "/cle"), "[", "/cl");
  return ClearMarkup(text);
}

Ptr<IMRecordData> ChatItem::GetRecordData() const {
  const VoiceSDK& voice = VoiceSDK::Inst();
  // Whispers keep their recordings in a library of their own; all other channels share the room's.
  return channelType == ChannelType::Whisper ? voice.PrivateLib.GetRecordData(requestID)
                                             : voice.RoomLib.GetRecordData(requestID);
}

}  // namespace kelm
