/*
 * Edits a string by byte offsets that have to stay between characters, and redraws it after each
 * edit. While an input has the focus, ReadKeyboard runs on the input manager's update and Apply
 * hands each keystroke to the editing methods. These end in Show, which gets the visible part from
 * ScrollToCaret for one line or WrapToCaret for several. The inputs share one `focused` reference,
 * so at most one reads the keyboard. A listener may destroy the input, so code that goes on after
 * a signal first tests a reference to itself.
 */
#include "engine/toolkit/controls/TextInput.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {
namespace {

constexpr char kMask = '*';
constexpr double kBlinkSeconds = 1;

Ref<TextInput> focused;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: in "é", c3 a9, only a9
// matches.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Steps back over continuation bytes: from the end of "aé", place 3, it returns 1. At 0 it stays.
size_t CharacterBefore(std::string_view text, size_t place) {
  if (place > 0) --place;
  while (place > 0 && ContinuesCharacter(text[place])) --place;
  return place;
}

// At the end it returns the same place, which Erase takes as nothing to do.
size_t CharacterAfter(std::string_view text, size_t place) {
  if (place < text.size()) ++place;
  while (place < text.size() && ContinuesCharacter(text[place])) ++place;
  return place;
}

// The units that a character from U+0081 on takes toward the limit; below it, one. 0 counts UTF-16 units.
int UnitsOf(std::string_view text, int wideUnits) {
  if (wideUnits == 0) return Utf16Length(text);
  int units = 0;
  for (size_t place = 0; place < text.size(); place = CharacterAfter(text, place)) {
    const auto lead = static_cast<unsigned char>(text[place]);
    // U+0080 is the only two-byte character that still counts as narrow.
    const bool narrow = lead < 0x80 || (lead == 0xc2 && place + 1 < text.size() && text[place + 1] == '\x80');
    // With wideUnits at 2, "aé" counts 1 + 2 = 3.
    units += narrow ? 1 : wideUnits;
  }
  return units;
}

// The longest start of the text that fits in that many units, cut between characters.
std::string CutToUnits(std::string_view text, int maxUnits, int wideUnits) {
  if (wideUnits == 0) return Utf16Cut(text, maxUnits);
  const std::string whole = RepairUtf8(text);
  size_t end = 0;
  int units = 0;
  while (end < whole.size()) {
    const size_t next = CharacterAfter(whole, end);
    units += UnitsOf(std::string_view(whole).substr(end, next - end), wideUnits);
    // Tested before the end moves on, so a character that fits only in part is left out: with a
    // limit of 3 and characters of 2 units, one is kept.
    if (units > maxUnits) break;
    end = next;
  }
  return whole.substr(0, end);
}

// What is pasted may hold line breaks, or not be text at all.
std::string OneLine(std::string_view text) {
  std::string line = RepairUtf8(text);
  // The byte has to be unsigned: where char is signed, those from 0x80 on would be negative and
  // count as control characters. Line breaks vanish without a space, so "a" and "b" on two lines
  // become "ab".
  std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
  return line;
}

}  // namespace

COMPONENT(TextInput, Component,
          FIELDS(m_text, m_password, maxLength, wideUnits, fieldWidth, lines, change, submit, selectionButton,
                 inputLabel),
          OPTIONAL(prompt, caret, focusState, selection));

Ref<TextInput> TextInput::Focused() { return focused; }

void TextInput::SetText(std::string_view text) {
  std::string fitted = maxLength > 0 ? CutToUnits(text, maxLength, wideUnits) : RepairUtf8(text);
  // Compared after the cut, so a longer text that is cut to the present one changes nothing.
  if (fitted == m_text) return;
  m_text = std::move(fitted);
  m_allSelected = false;
  // Has to come before Show, which inserts the composition at the caret: a place beyond the new
  // end would throw.
  m_caret = m_text.size();
  m_firstShown = 0;
  Show();
}

int TextInput::Units() const { return UnitsOf(m_text, wideUnits); }

void TextInput::SetPassword(bool password) {
  m_password = password;
  Show();
}

bool TextInput::HasFocus() const { return focused.Get() == this; }

void TextInput::SetFocus(bool focus) {
  // An input without the focus ignores its loss, so hiding it does not disturb the one that has
  // it.
  if (focus == HasFocus() || (focus && !IsShown())) return;
  if (focus) {
    // Has to run while `focused` still refers to the other input, whose call would otherwise
    // return early and leave its listeners attached.
    if (focused) focused->SetFocus(false);
    focused = this;
    InputManager::AnyPress() += {this, &TextInput::OnAnyPress};
    InputManager::InputUpdated() += {this, &TextInput::ReadKeyboard};
    BeginTyping();
  } else {
    focused = nullptr;
    InputManager::AnyPress() -= {this, &TextInput::OnAnyPress};
    InputManager::InputUpdated() -= {this, &TextInput::ReadKeyboard};
    Input::StopTyping();
  }
  // Text that is still being composed is dropped when the focus changes.
  m_composition.clear();
  m_allSelected = false;
  m_caret = m_text.size();
  m_firstShown = 0;
  Show();
}

void TextInput::OnCreated() {
  selectionButton->clicked += {this, &TextInput::OnClicked};

  Show();
}

void TextInput::OnHidden() { SetFocus(false); }

// The first click leaves the caret at the end, ready to go on typing. Later ones place it.
void TextInput::OnClicked() {
  if (!HasFocus()) return SetFocus(true);
  const float x = selectionButton->TouchIn(inputLabel->OwnNode()).x;
  m_allSelected = false;
  // The part scrolled off at the left is not drawn, so widths are counted from the first byte
  // shown.
  m_caret = m_firstShown;
  while (m_caret < m_text.size()) {
    const size_t next = CharacterAfter(m_text, m_caret);
    // Compares the middle of the character with the click. Between edges at 10 and 20, a click at
    // 14 puts the caret before the character, since 30 > 28, and one at 16 after it.
    if (WidthUpTo(m_caret) + WidthUpTo(next) > 2 * x) break;
    m_caret = next;
  }
  Show();
}

void TextInput::OnAnyPress(const Ref<Button>& button) {
  // A press on its own button keeps the focus, so that the click can place the caret.
  if (button != selectionButton) SetFocus(false);
}

void TextInput::ReadKeyboard() {
  const Ref<TextInput> self = this;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    Apply(stroke);
    // A keystroke can end the focus, and a listener can destroy the input; the remaining
    // keystrokes are then not applied.
    if (!self || !HasFocus()) return;
  }
  // Shown only when it differs, because Show lays the text out again and restarts the blinking.
  if (m_composition != Input::Composition()) {
    m_composition = Input::Composition();
    Show();
  }
  // Visible for the first half of each period since the last Show: on at 0.3 s, off at 0.7 s, on
  // again at 1.2 s. The caret thus stays visible during steady typing.
  if (caret) caret->SetActive(std::fmod(Clock::UnscaledTime() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextInput::Apply(const Keystroke& stroke) {
  // Text and pasting are handled before the test for a composition, so they get through while one
  // is open.
  if (!stroke.text.empty()) return Insert(stroke.text);
  if (stroke.control && stroke.key == KeyOf('v')) return Insert(Input::Clipboard());
  // While the input method is composing, the editing keys are its own.
  if (!Input::Composition().empty()) return;
  if (stroke.control && stroke.key == KeyOf('a')) {
    MoveCaret(m_text.size());
    // Set after MoveCaret, which clears it; the second Show then draws the selection.
    m_allSelected = !m_text.empty();
    return Show();
  }
  if (stroke.control && (stroke.key == KeyOf('c') || stroke.key == KeyOf('x'))) {
    return CopySelection(stroke.key == KeyOf('x'));
  }
  switch (stroke.key) {
    case Key::Backspace:
      if (EraseSelection()) return;
      return Erase(CharacterBefore(m_text, m_caret), m_caret);
    case Key::Delete:
      if (EraseSelection()) return;
      return Erase(m_caret, CharacterAfter(m_text, m_caret));
    case Key::LeftArrow:
      // With everything selected, the arrows go to the two ends of the text instead of one
      // character on.
      return MoveCaret(m_allSelected ? 0 : CharacterBefore(m_text, m_caret));
    case Key::RightArrow:
      return MoveCaret(m_allSelected ? m_text.size() : CharacterAfter(m_text, m_caret));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(m_text.size());
    case Key::Return:
    case Key::KeypadEnter:
      return Submit();
    case Key::Escape:
      return SetFocus(false);
    default:
      return;
  }
}

void TextInput::Insert(std::string_view typed) {
  std::string added = OneLine(typed);
  const std::string_view kept = m_allSelected ? std::string_view() : std::string_view(m_text);
  const size_t whole = added.size();
  // A selection is about to be replaced, so it takes no room. With a limit of 10 and 8 units
  // present, 5 more are cut to 2, but all 5 fit if the 8 are selected. The room is kept from going
  // negative, for a text that is already over the limit.
  if (maxLength > 0) added = CutToUnits(added, std::max(maxLength - UnitsOf(kept, wideUnits), 0), wideUnits);
  if (added.size() < whole) {
    const Ref<TextInput> self = this;
    cut(self);
    if (!self) return;
  }
  // Returns before the selection is cleared, so pasting nothing usable leaves the selected text
  // alone.
  if (added.empty()) return;
  if (m_allSelected) {
    m_text.clear();
    m_caret = 0;
    m_firstShown = 0;
  }
  m_text.insert(m_caret, added);
  // The inserted text may be what was being composed; without this, Show would draw both.
  m_composition.clear();
  // The caret and the label are up to date before listeners hear of the change.
  MoveCaret(m_caret + added.size());
  AnnounceChange();
}

void TextInput::Erase(size_t from, size_t to) {
  if (from == to) return;
  m_text.erase(from, to - from);
  MoveCaret(from);
  AnnounceChange();
}

void TextInput::MoveCaret(size_t place) {
  m_allSelected = false;
  m_caret = place;
  Show();
}

// Tells the caller whether there was a selection; if not, Backspace and Delete erase one
// character.
bool TextInput::EraseSelection() {
  if (!m_allSelected) return false;
  m_allSelected = false;
  m_firstShown = 0;
  Erase(0, m_text.size());
  return true;
}

// A password is never copied.
void TextInput::CopySelection(bool cut) {
  // Ctrl+X on a password also ends here and erases nothing.
  if (!m_allSelected || m_password) return;
  Input::SetClipboard(m_text);
  if (cut) EraseSelection();
}

void TextInput::AnnounceChange() {
  const Ref<TextInput> self = this;
  changed(self);
  if (self) change(self);
}

void TextInput::Submit() {
  const Ref<TextInput> self = this;
  // The focus is given up first, so a listener can give it to another input, or back to this one,
  // and it stays there.
  SetFocus(false);
  submitted(self);
  if (self) submit(self);
}

void TextInput::BeginTyping() const {
  const Ref<Camera> camera = selectionButton->GetCamera();
  const auto onScreen = [&](float x, float y) {
    return camera ? Vec2(camera->WorldToScreenPoint(inputLabel->OwnNode().ToWorld({x, y, 0}))) : Vec2(0);
  };
  // The rectangle reaches one font size below and above the label's origin: at size 20 and width
  // 200 it is 200 by 40 in the label's space. Without a camera it is empty.
  const Vec2 lowerLeft = onScreen(0, -inputLabel->FontSize());
  Input::StartTyping(lowerLeft, onScreen(fieldWidth, inputLabel->FontSize()) - lowerLeft);
}

std::string TextInput::Displayed(std::string_view text) const {
  // One mask sign for each code point, not each byte, so "é" gives one. Places in the mask differ
  // from those in the text, so a piece of text is cut out first and masked afterwards.
  return m_password ? std::string(ToCodePoints(text).size(), kMask) : std::string(text);
}

float TextInput::WidthOf(std::string_view text) const { return inputLabel->Layout().Measure(Displayed(text)).x; }

float TextInput::WidthUpTo(size_t place) const { return WidthOf(m_text.substr(m_firstShown, place - m_firstShown)); }

// The longest run that fits the field and holds the caret, moved as little as possible from the last one.
std::string TextInput::ScrollToCaret() {
  // The composition is only drawn at the caret; it is not part of m_text until it is inserted.
  const std::string line = std::string(m_text).insert(m_caret, m_composition);
  const size_t caretPlace = m_caret + m_composition.size();
  const auto fits = [&](size_t from, size_t to) { return WidthOf(line.substr(from, to - from)) <= fieldWidth; };

  // The run grows outwards from the caret, to the left no further than the last start. With
  // characters of width 10, a field of 50 and the caret after 8 characters, 3 to 8 show. Moving
  // the caret back to 5 keeps that run, and moving it to 2 shows 2 to 7.
  size_t start = HasFocus() ? caretPlace : 0;
  while (start > m_firstShown && fits(CharacterBefore(line, start), caretPlace)) start = CharacterBefore(line, start);
  // Room left over once the end of the text shows, as after erasing there, is then filled from the
  // left.
  size_t end = HasFocus() ? caretPlace : 0;
  while (end < line.size() && fits(start, CharacterAfter(line, end))) end = CharacterAfter(line, end);
  while (start > 0 && end == line.size() && fits(CharacterBefore(line, start), end))
    start = CharacterBefore(line, start);

  // The start may lie inside the composition, which m_text does not hold, so it is limited to a
  // place that exists there.
  m_firstShown = std::min(start, m_caret);
  if (caret && HasFocus()) caret->SetLocalX(WidthOf(line.substr(start, caretPlace - start)));
  return line.substr(start, end - start);
}

// The lines that the text breaks into at the field's width, the caret's among those shown.
std::string TextInput::WrapToCaret() {
  const std::string text = std::string(m_text).insert(m_caret, m_composition);
  const size_t caretPlace = m_caret + m_composition.size();
  TextLayout layout = inputLabel->Layout();
  layout.lineWidth = fieldWidth;
  std::vector<size_t> starts{0};
  for (size_t from = 0; from < text.size();) {
    size_t taken = layout.BytesForLine(std::string_view(text).substr(from), true);
    // A field too narrow for one character still takes one, or the loop would not end.
    if (taken == 0) taken = CharacterAfter(text, from) - from;
    from += taken;
    if (from < text.size()) starts.push_back(from);
  }
  const auto ends = [&](size_t line) { return line + 1 < starts.size() ? starts[line + 1] : text.size(); };
  // A caret exactly at a break belongs to the line that starts there.
  size_t caretLine = 0;
  while (caretLine + 1 < starts.size() && starts[caretLine + 1] <= caretPlace) ++caretLine;
  const size_t shown = static_cast<size_t>(lines);
  if (!HasFocus()) caretLine = 0;
  m_firstLine = std::clamp(m_firstLine, caretLine + 1 > shown ? caretLine + 1 - shown : 0, caretLine);
  std::string result;
  for (size_t line = m_firstLine; line < std::min(starts.size(), m_firstLine + shown); ++line) {
    if (!result.empty()) result += '\n';
    // Spaces at a break are not drawn, but the last line of the text keeps them, so they show as
    // they are typed.
    std::string piece = text.substr(starts[line], ends(line) - starts[line]);
    while (!piece.empty() && piece.back() == ' ' && line + 1 < starts.size()) piece.pop_back();
    result += piece;
  }
  if (caret && HasFocus()) {
    const float lineHeight = inputLabel->FontSize() + layout.spacing.y;
    // The caret is placed at the middle of its line: with a line height of 24, the second line
    // shown gives -36.
    caret->SetLocalPosition({WidthOf(text.substr(starts[caretLine], caretPlace - starts[caretLine])),
                             -lineHeight * (static_cast<float>(caretLine - m_firstLine) + 0.5f),
                             caret->LocalPosition().z});
  }
  return result;
}

void TextInput::Show() {
  if (!inputLabel) return;
  // What the player types is drawn as it stands, not read as markup.
  inputLabel->SetMarkup(false);
  if (lines > 1) inputLabel->SetAnchor(Anchor::UpperLeft);
  // Also places the caret and updates what is scrolled, and has to precede the selection, which
  // measures the label's new text.
  inputLabel->SetText(Displayed(lines > 1 ? WrapToCaret() : ScrollToCaret()));
  if (prompt) prompt->SetActive(m_text.empty() && m_composition.empty());
  if (focusState) focusState->SetActive(HasFocus());
  if (caret) caret->SetActive(HasFocus());
  if (selection) {
    selection->GetNode()->SetActive(m_allSelected && HasFocus());
    if (m_allSelected) {
      selection->SetDimensions({inputLabel->Layout().Measure(inputLabel->GetText()).x, selection->Dimensions().y});
    }
  }
  m_caretMovedAt = Clock::UnscaledTime();
}

}  // namespace kelm
