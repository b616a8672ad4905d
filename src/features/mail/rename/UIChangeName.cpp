/*
 * Runs the rename window for either a character or a guild, depending on m_type. Opening it picks
 * the rename item for that kind, shows the matching title and clears the input. Confirming checks
 * that the item is in the bag, then the name, and sends a request to the center server. Nothing is
 * renamed here: the reply handler applies the new name and closes the window.
 */
#include "features/mail/rename/UIChangeName.h"

#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/windows/WinMallParam.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/NameRule.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

constexpr int kMsgNameRule = 100002;
constexpr int kMsgTooLong = 100122;
constexpr int kMsgEmpty = 100123;
constexpr int kMsgForbiddenWord = 100212;
constexpr int kMsgGuildRule = 100468;
constexpr size_t kGuildMinBytes = 4;

using NameType = ProtoBuf::ChangeNameReq::ChangeNameType;

// The item id comes from the constant table, with one constant for each kind. A missing row gives
// 0, and Open then shows an empty icon if no item has that id.
int RenameItem(int32_t type) {
  const auto constant = type == 0 ? ProtoBuf::EArg::EArg_Player_ChangeName : ProtoBuf::EArg::EArg_Union_ChangeName;
  const auto row = ConfigMgr::GetConstantConstantCfg(static_cast<int>(constant));
  return row ? row->constantdata : 0;
}

void Say(int message) { AlertMgr::Inst().Show(AlertType::MSG, message); }

}  // namespace

COMPONENT(UIChangeName, IWin, FIELDS(BCancel, BModify, LTitleGuild, LTitlePlayer, Input, ItemIcon),
          HANDLERS(CloseUI, ModifyEvent));

void UIChangeName::Open(const Ptr<IWinParam>& winParam) {
  m_type = Param<WinMallParam>()->m_Type;
  (void)winParam;
  m_itemId = RenameItem(m_type);
  LTitleGuild->SetActive(m_type != 0);
  LTitlePlayer->SetActive(m_type == 0);
  const auto item = ConfigMgr::GetItemItemCfg(m_itemId);
  UIUtility::SetItemIcon(ItemIcon, item ? item->icon : "", false);
  Input->SetText("");
  // Open runs again whenever the window is reopened, so the handler is removed before it is added;
  // otherwise one click could send several requests.
  BCancel->clicked -= {this, &UIChangeName::OnCancel};
  BCancel->clicked += {this, &UIChangeName::OnCancel};
  BModify->clicked -= {this, &UIChangeName::OnModify};
  BModify->clicked += {this, &UIChangeName::OnModify};
  IWin::Open(winParam);
}

void UIChangeName::CloseUI() { UIMgr::Inst().Close(WinID::ChangeName); }
void UIChangeName::OnCancel(const Ref<Button>&) { CloseUI(); }
void UIChangeName::OnModify(const Ref<Button>&) { ModifyEvent(); }

bool UIChangeName::OnInputChangedValidate(std::string_view text) {
  const int width = UIUtility::GetCharNum(text);
  return width >= kMinWidth && width <= kMaxWidth;
}

void UIChangeName::ModifyEvent() {
  // The item is checked before the name, so without it the player goes to the mall whatever was
  // typed.
  if (!BagMgr::Inst().IsEnoughItemInBag(m_itemId, 1)) {
    UIMallMgr::Inst().ChangeToMallByItemID(m_itemId);
    return;
  }
  const std::string& name = Input->GetText();
  if (UIUtility::GetCharNum(name) > kMaxWidth) return Say(kMsgTooLong);
  // Trim serves only this test, which catches a name made of spaces; the name itself goes on as
  // typed.
  if (Trim(name).empty()) return Say(kMsgEmpty);
  NameType type;
  if (m_type != 0) {
    if (Utility::IsForbiddenName(name)) return Say(kMsgForbiddenWord);
    // The guild's lower limit counts bytes, not display width as the character's does: "abc" has 3
    // bytes and is refused, "abcd" has 4 and passes this part.
    if (name.size() < kGuildMinBytes || !UIUtility::IsWritableName(name)) return Say(kMsgGuildRule);
    type = NameType::ChangeNameType_Clan;
  } else {
    if (Utility::IsForbiddenName(name)) return Say(kMsgForbiddenWord);
    // Widths above 14 were turned away earlier, so the width test can fail here only for a name
    // narrower than 4.
    if (!OnInputChangedValidate(name) || !UIUtility::IsWritableName(name)) return Say(kMsgNameRule);
    type = NameType::ChangeNameType_Player;
  }
  ProtoBuf::ChangeNameReq request;
  // The request carries the character's id for a guild too, although the guild reply is matched by
  // guild id.
  request.set_cid(GameData::playerProperty()->id);
  request.set_type(type);
  request.set_name(name);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

}  // namespace kelm
