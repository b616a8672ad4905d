/*
 * Counts the inputs on screen and, when a mark is set, keeps it at the end of the selected input's
 * label. A click on the input starts this, LateUpdate renews the mark, and a press elsewhere ends
 * it.
 */
#include "ui/framework/parts/InputTextCursor.h"

#include "engine/platform/Application.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {

COMPONENT(InputTextCursor, Component, FIELDS(cursor), OPTIONAL(textInput));

bool InputTextCursor::IsInputKey() { return m_shownCount > 0; }

void InputTextCursor::OnShown() { ++m_shownCount; }

void InputTextCursor::OnHidden() { --m_shownCount; }

void InputTextCursor::OnStarted() {
  // With no mark nothing is subscribed, so isSelected stays false and LateUpdate does nothing.
  if (cursor.empty()) return;
  if (!textInput) textInput = GetComponent<TextInput>();
  if (const Ref<Node> caret = std::exchange(textInput->caret, nullptr)) caret->SetActive(false);
  textInput->selectionButton->clicked += {this, &InputTextCursor::textInputClick};
  InputManager::AnyPress() += {this, &InputTextCursor::AnyPress};
}

void InputTextCursor::textInputClick() { isSelected = true; }

// The input writes its label whenever it likes, and each time the mark has to go back on.
void InputTextCursor::LateUpdate() {
  if (!isSelected) return;
  TextMesh& label = *textInput->inputLabel;
  if (!m_marked.empty() && label.GetText() == m_marked) return;
  // With "|" as the mark, "abc" becomes "abc|" and is left alone until the input writes, say,
  // "abcd".
  m_marked = label.GetText() + cursor;
  label.SetText(m_marked);
}

void InputTextCursor::AnyPress(const Ref<Button>& pressed) {
  if (Application::IsMobile() || !isSelected || pressed == textInput->selectionButton) return;
  isSelected = false;
  TextMesh& label = *textInput->inputLabel;
  // If the input has rewritten the label since, the mark is already gone and cutting would take
  // real text.
  if (label.GetText() == m_marked) label.SetText(m_marked.substr(0, m_marked.size() - cursor.size()));
  m_marked.clear();
}

}  // namespace kelm
