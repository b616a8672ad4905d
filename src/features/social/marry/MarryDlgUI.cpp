/*
 * Offers marriage or divorce in the NPC window, depending on whether MarryMgr holds a spouse. The
 * values of ButtonType and DlgType double as row ids of the marriage text table, so one number
 * selects both a caption and its action. OnShown builds the options, and a click runs the delegate
 * stored in the option.
 */
#include "features/social/marry/MarryDlgUI.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/social/marry/MarryMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/NormalButtonItemData.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kConstApplyInterval = 130100263;
constexpr int kMsgTooSoon = 101017;
constexpr int kMsgMarried = 101019;
constexpr int kMsgDivorceAsk = 101027;

// A missing row gives an empty text, so the dialog still opens.
std::string MarriageText(int row) {
  const auto config = ConfigMgr::GetUiMarriageCfg(row);
  return config ? config->notesContent : std::string();
}

void CloseNpcDialog() { NpcLogic::Inst().SetUI(false, WinID::NPC, false); }

}  // namespace

COMPONENT(MarryDlgUI, NpcLoaderbase, FIELDS(dlg, container));

void MarryDlgUI::UpdateShow(int) {}

void MarryDlgUI::OnShown() {
  const bool married = MarryMgr::Inst().spouse != nullptr;
  // Leaving is always the first option. Married players get rows 1 and 3 under text 7, others rows
  // 1 and 2 under text 4.
  typeList = {ButtonType::Wrong, married ? ButtonType::DivorceApply : ButtonType::MarryApply};
  dlg->SetText(ShowDlg(married ? DlgType::Divorce : DlgType::Marry));
  List<Ptr<NormalButtonItemData>> options;
  for (const ButtonType type : typeList) options.Add(CreateNormalItem(type));
  container->ShowNewItems(options);
}

void MarryDlgUI::OnHidden() { buttonEventDict = {}; }

std::string MarryDlgUI::ShowDlg(DlgType type) {
  if (type != DlgType::Marry && type != DlgType::Divorce) return {};
  return Utility::changeEnterString(MarriageText(static_cast<int>(type)));
}

const Dict<MarryDlgUI::ButtonType, Delegate<void(Ref<Button>)>>& MarryDlgUI::ButtonEventDict() {
  // Built on first use and emptied by OnHidden, so each showing binds its delegates anew.
  if (buttonEventDict.IsEmpty()) {
    buttonEventDict.Set(ButtonType::Wrong, {this, &MarryDlgUI::ButtonWrong});
    buttonEventDict.Set(ButtonType::MarryApply, {this, &MarryDlgUI::ButtonMarryApply});
    buttonEventDict.Set(ButtonType::DivorceApply, {this, &MarryDlgUI::ButtonDivorceApply});
  }
  return buttonEventDict;
}

Ptr<NormalButtonItemData> MarryDlgUI::CreateNormalItem(ButtonType type) {
  const auto option = New<NormalButtonItemData>();
  option->label = MarriageText(static_cast<int>(type));
  option->action = ButtonEventDict().GetOr(type);
  return option;
}

void MarryDlgUI::ButtonWrong(Ref<Button>) { CloseNpcDialog(); }

void MarryDlgUI::ButtonMarryApply(Ref<Button>) {
  auto& marry = MarryMgr::Inst();
  // Tested again because the spouse may have been set since the options were built.
  if (marry.spouse) {
    AlertMgr::Inst().ShowMsg(kMsgMarried);
    return;
  }
  const int64_t since = static_cast<int64_t>(GameData::Inst().CurTime()) - marry.requestTime;
  // With an interval of 60 and a last request at 1000, a click at 1030 is refused and one at 1060
  // passes.
  if (since < ConfigMgrEx::GetConstant(kConstApplyInterval)) {
    AlertMgr::Inst().ShowMsg(kMsgTooSoon);
    return;
  }
  UIMgr::Inst().Open(WinID::MarryMsg);
  CloseNpcDialog();
}

void MarryDlgUI::ButtonDivorceApply(Ref<Button>) {
  // Captures nothing of the strip, since the dialog closes below without waiting for the answer.
  const auto answered = [](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) MarryMgr::Inst().RequestDivorce();
  };
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgDivorceAsk, answered);
  CloseNpcDialog();
}

}  // namespace kelm
