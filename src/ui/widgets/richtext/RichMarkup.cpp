/*
 * Label colour tags first become slash tags, then the text is cut at its slashes, so that each
 * piece after the first may start with a tag. A tag pushes or pops a style stack, and the rest of
 * its piece becomes a text widget with the styles on top at that moment. A malformed tag is added
 * as text, without its slash. Escapes are undone only after the cut, so a restored slash or
 * bracket cannot start a tag.
 */
#include "ui/widgets/richtext/RichMarkup.h"

#include <span>

#include "base/Text.h"
#include "core/Log.h"

namespace kelm {
namespace {

constexpr size_t kColorDigits = 6;
constexpr size_t kEmojiIdLength = 3;
constexpr size_t kKeyLength = 2;
constexpr std::string_view kEscapedSlash = "|sprit";
constexpr std::string_view kEscapedBracket = "|sqbr";
// A typed closing bracket too: left as it is, it would end the colour tag of a speaker's name before it.
constexpr std::string_view kEscapedClosingBracket = "|sqbc";

// Closing tags may pop even the base entry, which leaves a zero value.
template <class T>
class RIWidgetStack {
 public:
  RIWidgetStack(T base, T zero) : m_entries{base}, m_zero(zero) {}

  void Push(T value) { m_entries.Add(value); }
  void Pop() {
    if (!m_entries.IsEmpty()) m_entries.RemoveLast();
  }
  T Cur() const { return m_entries.IsEmpty() ? m_zero : m_entries.Last(); }

 private:
  List<T> m_entries;
  T m_zero;
};

std::optional<Color> ColorOfDigits(std::string_view digits) {
  // The size counts bytes, so six characters outside ASCII are refused as well.
  if (digits.size() != kColorDigits || digits.starts_with('#')) return std::nullopt;
  return Color::FromHex(digits);
}

int DigitOf(char32_t character) {
  if (character >= U'0' && character <= U'9') return character - U'0';
  // Full-width digits count too, so "/cl２" reads like "/cl2".
  if (character >= U'０' && character <= U'９') return character - U'０';
  return -1;
}

// Good for one Read(): the stacks, the link count and the parameters carry over from piece to
// piece, and the widgets are moved out at the end.
class MarkupReader {
 public:
  MarkupReader(const RichStyle& base, const List<Color>& indexedColors)
      : m_indexedColors(indexedColors),
        m_colors(base.color, kClear),
        m_fonts(base.fontType, FontType::common),
        m_bolds(base.fontStyle, UILabelFontStyle::Normal) {}

  List<RIWidget> Read(std::string_view markup) {
    std::string text = ChangeColorToRichTextSign(markup);
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
    bool first = true;
    for (const std::string& source : Split(text, '/')) {
      const std::u32string piece = ToCodePoints(ReplaceAll(
          ReplaceAll(ReplaceAll(source, kEscapedSlash, "/"), kEscapedBracket, "["), kEscapedClosingBracket, "]"));
      // The first piece stands before any slash and is never a tag: "name" stays text, while
      // "/name" is a new line and "ame".
      if (std::exchange(first, false) || !ReadTag(piece)) AddText(piece);
    }
    return std::move(m_widgets);
  }

 private:
  // The handlers get what follows the key, and give false for a malformed tag.
  using Piece = std::u32string_view;

  bool ReadTag(Piece piece) {
    // Tested before the length, because this key has one letter and may stand alone.
    if (piece.starts_with(U'n')) return RINextLine(piece.substr(1));
    if (piece.size() < kKeyLength) return false;
    const Piece key = piece.substr(0, kKeyLength);
    const Piece rest = piece.substr(kKeyLength);
    // A colour written in digits closes with q, since e is itself a hexadecimal digit: "/sce0e0e0"
    // has to open a colour.
    const bool closes = rest.starts_with(key == U"sc" ? U'q' : U'e');
    if (key == U"cl") return closes ? Close(m_colors, rest) : RIColor(rest);
    // Shares its stack with cl, so either closing tag ends the latest colour of both kinds.
    if (key == U"sc") return closes ? Close(m_colors, rest) : RISelfColor(rest);
    if (key == U"bd") return closes ? Close(m_bolds, rest) : OpenKind(m_bolds, rest, UILabelFontStyle::Bold, "Bold");
    if (key == U"ft") return closes ? Close(m_fonts, rest) : OpenKind(m_fonts, rest, FontType::MAX, "FontType");
    if (key == U"ul") return closes ? Close(m_links, rest) : RIUnderLine(rest);
    if (key == U"ev") return closes ? AddText(rest.substr(1)) : RIEvent(rest);
    if (key == U"ig") return AddEmoji(RIWidget::Type::Img, rest);
    if (key == U"an") return AddEmoji(RIWidget::Type::Ani, rest);
    return false;
  }

  template <class T>
  bool Close(RIWidgetStack<T>& stack, Piece rest) {
    stack.Pop();
    return AddText(rest.substr(1));
  }

  template <class Kind>
  bool OpenKind(RIWidgetStack<Kind>& stack, Piece rest, Kind last, std::string_view what) {
    if (rest.empty()) return false;
    const Kind kind = static_cast<Kind>(DigitOf(rest[0]));
    if (kind > last) return DropPiece(what);
    stack.Push(kind);
    return AddText(rest.substr(1));
  }

  bool RINextLine(Piece rest) {
    Add(RIWidget::Type::NewLine, {});
    return AddText(rest);
  }

  bool RIColor(Piece rest) {
    if (rest.empty()) return false;
    const int index = DigitOf(rest[0]);
    if (!m_indexedColors.HasIndex(index)) return DropPiece("color");
    // The colour is copied onto the stack, so /cle brings back the one before it, not the base
    // colour.
    m_colors.Push(m_indexedColors[index]);
    return AddText(rest.substr(1));
  }

  bool RISelfColor(Piece rest) {
    // Fewer than six characters fail in ColorOfDigits(), and the tag then shows as text.
    const std::optional<Color> color = ColorOfDigits(ToUtf8(rest.substr(0, kColorDigits)));
    if (!color) return false;
    m_colors.Push(*color);
    return AddText(rest.substr(kColorDigits));
  }

  bool RIUnderLine(Piece rest) {
    // Links are numbered in the order they open, and the number picks the parameter: the first /ul
    // takes the first /ev.
    m_links.Push(m_linkCount++);
    return AddText(rest);
  }

  bool RIEvent(Piece param) {
    // The whole piece is the parameter, so none of it is shown.
    if (!param.empty()) m_linkParams.Add(ToUtf8(param));
    return true;
  }

  bool AddEmoji(RIWidget::Type type, Piece rest) {
    if (rest.size() < kEmojiIdLength) return false;
    // The id is three characters and the rest is text: "/ig994abc" gives the image 994 and then
    // "abc".
    Add(type, rest.substr(0, kEmojiIdLength));
    return AddText(rest.substr(kEmojiIdLength));
  }

  bool AddText(Piece text) {
    if (text.empty()) return true;
    Add(RIWidget::Type::Text, text);
    const int link = m_links.Cur();
    // The parameter is looked up as the text is added, so /ev must come before the link's text;
    // otherwise the text stays plain.
    if (m_linkParams.HasIndex(link)) m_widgets.Last().link = RichLink{link, m_linkParams[link]};
    return true;
  }

  void Add(RIWidget::Type type, Piece text) {
    m_widgets.Add({type, ToUtf8(text), {m_colors.Cur(), m_fonts.Cur(), m_bolds.Cur()}});
  }

  // Gives true, so Read() does not fall back to plain text and the whole piece disappears:
  // "/ft6abc" shows nothing, as 6 is above FontType::MAX.
  static bool DropPiece(std::string_view what) {
    Log::Error("{0} idx error", what);
    return true;
  }

  static constexpr int kNoLink = -1;

  const List<Color>& m_indexedColors;
  RIWidgetStack<Color> m_colors;
  RIWidgetStack<FontType> m_fonts;
  RIWidgetStack<UILabelFontStyle> m_bolds;
  // The base entry matches no parameter, so text outside a link gets none.
  RIWidgetStack<int> m_links{kNoLink, 0};
  int m_linkCount = 0;
  List<std::string> m_linkParams;
  List<RIWidget> m_widgets;
};

}  // namespace

List<RIWidget> ReadRichMarkup(std::string_view markup, const RichStyle& base, const List<Color>& indexedColors) {
  return MarkupReader(base, indexedColors).Read(markup);
}

std::string EscapeRichMarkup(std::string_view typed) {
  // The replacements contain no slash or bracket, so a later step cannot spoil an earlier one.
  return ReplaceAll(ReplaceAll(ReplaceAll(typed, "/", kEscapedSlash), "[", kEscapedBracket), "]",
                    kEscapedClosingBracket);
}

std::string ChangeColorToRichTextSign(std::string_view text) {
  // "a[ff0000]b[-]c" becomes "a/scff0000b/scqc".
  const std::vector<std::string> parts = Split(ReplaceAll(text, "[-]", "/scq"), '[');
  std::string changed = parts.front();
  for (const std::string& part : std::span(parts).subspan(1)) {
    const std::vector<std::string> halves = Split(part, ']');
    // Exactly one closing bracket may follow: "[ff0000]a]b" splits into three and stays as it is.
    // That is why EscapeRichMarkup() also replaces closing brackets.
    const bool isColor = halves.size() == 2 && ColorOfDigits(halves[0]);
    changed += isColor ? "/sc" + halves[0] + halves[1] : "[" + part;
  }
  return changed;
}

}  // namespace kelm
