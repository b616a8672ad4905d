/*
 * Edits key bindings in two stages: a pressed key first waits in a button's hopeKey, and SaveKey
 * then puts it in force, makes it currentKey and stores it under the button's name. The page's
 * Update feeds keys to whichever button has its marker lit, so the marker is the selection itself
 * and not just decoration. Setting mode is a static flag that both classes read: without it,
 * clicks and keys are ignored. The page must give each button its back reference before a click or
 * a save, since both go through it.
 */
#include "features/settings/windows/OperationSettingUI.h"

#include "base/Format.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/settings/SettingData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {
namespace {

constexpr int kMsgKeysSaved = 100767;
constexpr int kMsgKeyRefused = 100755;

// Takes in the whole range from UpArrow to LeftArrow, so the arrows have to be neighbours in Key.
bool IsArrow(int key) { return key >= static_cast<int>(Key::UpArrow) && key <= static_cast<int>(Key::LeftArrow); }

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// Letters count by their lower-case codes: 'q' passes, 'Q' does not.
bool IsBindable(int key) {
  const bool letter = key >= 'a' && key <= 'z';
  const bool function = key >= static_cast<int>(Key::F1) && key <= static_cast<int>(Key::F12);
  return key == static_cast<int>(Key::Tab) || key == static_cast<int>(Key::Space) || IsDigit(key) || letter ||
         IsArrow(key) || function;
}

Ptr<SettingDataItem> KeyItem(int key) {
  const auto item = New<SettingDataItem>();
  item->sd = SettingDataModule::SystemOperation;
  item->value_int = key;
  return item;
}

}  // namespace

COMPONENT(OperationBtnItem, Component,
          FIELDS(m_showName, m_btnUIItem, m_settingEffect, arrowT, m_btnName, defaultKey, shortKey),
          OPTIONAL(m_operationSettingUI));

COMPONENT(OperationSettingUI, Component, FIELDS(data), HANDLERS(OnSelfDefineBtn, OnSaveBtn, OnResetBtn));

// A key button.

void OperationBtnItem::OnCreated() {
  m_btnUIItem->clicked += {this, &OperationBtnItem::OnBtnClick};
  ReadKey();
}

void OperationBtnItem::OnDestroyed() { m_btnUIItem->clicked -= {this, &OperationBtnItem::OnBtnClick}; }

void OperationBtnItem::ReadKey() {
  const Ptr<SettingDataItem> stored =
      SettingData::Inst().ReadModuleData(SettingDataModule::SystemOperation, m_btnName, KeyItem(defaultKey), false);
  // Both start equal, so saving an untouched button stores the same key again and counts as no
  // change.
  currentKey = hopeKey = stored->value_int;
  ShowCurrentKeyName();
  m_settingEffect->SetActive(false);
}

void OperationBtnItem::OnBtnClick() {
  if (!OperationSettingUI::isInSettingMode) return;
  // All markers go out before this one lights, because Update takes the first lit one as the
  // picked button.
  for (const Ref<OperationBtnItem>& item : m_operationSettingUI->data) item->m_settingEffect->SetActive(false);
  m_settingEffect->SetActive(true);
}

// Changes the label and the waiting key only; currentKey stays until SaveKey.
void OperationBtnItem::SetKey(int key) {
  hopeKey = key;
  SetShowKeyName(key);
}

void OperationBtnItem::ShowCurrentKeyName() { SetShowKeyName(currentKey); }

void OperationBtnItem::SaveKey() {
  ShortKey::set(shortKey, true, {hopeKey});
  OperationSettingUI& page = *m_operationSettingUI;
  // Has to come before currentKey takes the new key, or no change would ever be seen. Lowering the
  // flag at the first changed key gives one message for a save, even with three keys changed.
  if (currentKey != hopeKey && page.keyChangeCheck_save) {
    page.keyChangeCheck_save = false;
    AlertMgr::Inst().ShowMsg(kMsgKeysSaved);
  }
  currentKey = hopeKey;
  ShowCurrentKeyName();
  SettingData::Inst().SaveModuleData(SettingDataModule::SystemOperation, m_btnName, KeyItem(currentKey), false);
}

// Goes through SaveKey, so the default is in force and stored at once, with no further press of
// Save.
void OperationBtnItem::ResetKey() {
  hopeKey = defaultKey;
  SaveKey();
}

void OperationBtnItem::SetShowKeyName(int key) {
  // Text and arrows are cleared first, so nothing of the previous key stays beside the new one.
  // Key 0 leaves the button blank.
  m_showName->SetText("");
  for (const Ref<Node>& arrow : arrowT->Children()) arrow->SetActive(false);
  std::string text;
  if (IsArrow(key)) {
    // The offset from UpArrow picks the child: 0 is up and 1 is down, so the children must stand
    // in the order of the key codes.
    arrowT->Children()[key - static_cast<int>(Key::UpArrow)]->SetActive(true);
  } else if (IsDigit(key)) {
    // Digits arrive as character codes: '7' is 55, and less the 48 of '0' that shows 7.
    text = ToText(key - '0');
  } else if (key != 0) {
    text = KeyName(static_cast<Key>(key));
  }
  m_showName->SetText(text);
}

bool OperationBtnItem::CanSetted(int key) {
  if (key == 0) return false;
  if (IsBindable(key)) return true;
  AlertMgr::Inst().ShowMsg(kMsgKeyRefused);
  return false;
}

// F1, F1, Tab on a fresh button gives yes, no, yes.
bool OperationBtnItem::isNewKey(int key) {
  if (key == 0 || (key == oldKey && !canInputAgain)) return false;
  canInputAgain = false;
  oldKey = key;
  return true;
}

// The page.

void OperationSettingUI::OnCreated() {
  for (const Ref<OperationBtnItem>& item : data) item->m_operationSettingUI = this;
}

void OperationSettingUI::InitUI() {
  for (const Ref<OperationBtnItem>& item : data) item->ShowCurrentKeyName();
  SettingMode(false);
}

// Leaving the mode also puts out every marker, so the next session starts with no button picked.
void OperationSettingUI::SettingMode(bool on) {
  isInSettingMode = on;
  for (const Ref<OperationBtnItem>& item : data) {
    UIUtility::SetObjState(item->GetNode(), !on);
    if (!on) item->m_settingEffect->SetActive(false);
  }
}

void OperationSettingUI::OnSelfDefineBtn() { SettingMode(true); }

void OperationSettingUI::OnSaveBtn() {
  keyChangeCheck_save = true;
  for (const Ref<OperationBtnItem>& item : data) item->SaveKey();
  SettingMode(false);
  // Lowered even when no key changed, so a later reset, which also runs SaveKey, stays silent.
  keyChangeCheck_save = false;
}

void OperationSettingUI::OnResetBtn() {
  for (const Ref<OperationBtnItem>& item : data) item->ResetKey();
  SettingMode(false);
}

// The picked key button takes the next key that goes down; it is bound when the page is saved.
void OperationSettingUI::Update() {
  if (!isInSettingMode) return;
  const Ref<OperationBtnItem> picked =
      data.Find([](const Ref<OperationBtnItem>& item) { return item->m_settingEffect->IsActiveSelf(); });
  const int key = static_cast<int>(Input::FirstKeyDown());
  if (!picked || key == 0) return;
  // isNewKey goes first and remembers even a key that is then refused, so pressing that key again
  // straight away does not repeat the message.
  if (picked->isNewKey(key) && picked->CanSetted(key)) picked->SetKey(key);
}

// The mode flag is static and would otherwise stay set after the page is gone from view.
void OperationSettingUI::OnHidden() { SettingMode(false); }

void OperationSettingUI::OnDestroyed() { SettingMode(false); }

}  // namespace kelm
