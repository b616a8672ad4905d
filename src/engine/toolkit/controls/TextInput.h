// One line of text that the player types. A click on its button gives it the focus, and a press elsewhere takes it.
#pragma once

#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace kelm {

class Button;
class Sprite;
class TextMesh;
struct Keystroke;

class TextInput : public Component {
 public:
  // The one that has the focus, or nothing.
  static Ref<TextInput> Focused();

  const std::string& GetText() const { return m_text; }
  // The text's length as maxLength counts it.
  int Units() const;
  // Cuts to the limit, puts the caret at the end if the text differs, and announces nothing.
  void SetText(std::string_view text);
  // Ctrl+A selects the whole text, which what is typed or pasted then replaces. Moving the caret lets it go.
  bool IsAllSelected() const { return m_allSelected; }
  bool IsPassword() const { return m_password; }
  void SetPassword(bool password);

  bool HasFocus() const;
  void SetFocus(bool focus);

  // Only by the player. `change` and `submit` are what a template binds, and are called with the input.
  Signal<Ref<TextInput>> changed;
  Signal<Ref<TextInput>> submitted;  // Return, which also gives up the focus
  Signal<Ref<TextInput>> cut;        // what was typed or pasted did not all fit in maxLength: the rest was dropped
  Handler change;
  Handler submit;

  int maxLength = 0;  // 0 is no limit
  // How maxLength counts: 0 in UTF-16 units; 2 or 3 counts each character from U+0081 on as that many, the others
  // as one.
  int wideUnits = 0;
  float fieldWidth = 200;  // a longer text scrolls with the caret
  int lines = 1;           // more than one: the text wraps at fieldWidth, and that many lines show
  Ref<Button> selectionButton;
  Ref<TextMesh> inputLabel;  // anchored at its left
  Ref<TextMesh> prompt;      // optional: shown while there is no text
  Ref<Node> caret;           // optional: a child of the label's node
  Ref<Node> focusState;      // optional: shown while it has the focus
  Ref<Sprite> selection;     // optional: a child of the label's node, drawn under the selected text

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  void OnClicked();
  void OnAnyPress(const Ref<Button>& button);
  void ReadKeyboard();
  void Apply(const Keystroke& stroke);
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  void MoveCaret(size_t place);
  bool EraseSelection();
  void CopySelection(bool cut);
  void AnnounceChange();
  void Submit();
  void BeginTyping() const;
  std::string Displayed(std::string_view text) const;
  float WidthOf(std::string_view text) const;
  float WidthUpTo(size_t place) const;
  std::string ScrollToCaret();
  std::string WrapToCaret();
  void Show();

  std::string m_text;
  bool m_password = false;
  bool m_allSelected = false;
  std::string m_composition;
  size_t m_caret = 0;  // these two count bytes of the text
  size_t m_firstShown = 0;
  size_t m_firstLine = 0;  // the first line shown of a wrapping field
  double m_caretMovedAt = 0;
};

}  // namespace kelm
