/*
 * Shows the poster that the static CurrentId names, so a caller has to set it before the window
 * opens. Open starts loading the picture and InitView runs as its callback, looking the row up
 * again to place the text and the rewards. Positions come from the row as text and are read by
 * PlaceOf.
 */
#include "features/welfare/notices/UIPoster.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Poster.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(UIPoster, IWin, FIELDS(PicLoad, BtnClose, LDes, Items, LNames));

namespace {

constexpr float kDepth = -2;
constexpr float kNameBelow = 58;
constexpr int kRewards = 4;

// "x,y" from a poster row; what does not read as two numbers is the origin.
Vec2 PlaceOf(const std::string& text) {
  // Each number falls back on its own: "120, -40" gives {120, -40}, "120, x" gives {120, 0}, and
  // "120" alone gives {0, 0}.
  const auto parts = Split(text, ',');
  if (parts.size() < 2) return {0, 0};
  return {ParseFloat(Trim(parts[0])).value_or(0), ParseFloat(Trim(parts[1])).value_or(0)};
}

}  // namespace

void UIPoster::Open(const Ptr<IWinParam>& winParam) {
  const auto row = ConfigMgr::GetPosterPosterCfg(CurrentId);
  if (!row) Log::Warning("no poster {0}", CurrentId);
  // Set before the path, so that a picture that comes at once still finds its callback.
  PicLoad->ExtCallBack = {this, &UIPoster::InitView};
  PicLoad->set_iconPath(Format("UI/Texture/Poster/{0}", row ? row->intervalTime : std::string()));
  IWin::Open(winParam);
}

void UIPoster::Close() { GetNode()->Destroy(); }

void UIPoster::CloseUI() { UIMgr::Inst().Close(WinID::Poster); }

void UIPoster::InitView() {
  // Wired before the row is checked, so a poster without a row can still be closed.
  BtnClose->clicked -= {this, &UIPoster::CloseUI};
  BtnClose->clicked += {this, &UIPoster::CloseUI};
  const auto row = ConfigMgr::GetPosterPosterCfg(CurrentId);
  if (!row) return;
  LDes->SetText(row->time);
  const Vec2 text = PlaceOf(row->timePosition);
  LDes->GetNode()->SetLocalPosition({text.x, text.y, kDepth});
  // Slots beyond the row's rewards get id 0 and are hidden: with two rewards, slots 0 and 1 show
  // and slots 2 and 3 do not.
  for (int i = 0; i < kRewards && i < Items.Count(); ++i) {
    const int id = i < row->reward.Count() ? row->reward[i].ID : 0;
    // A display-only item, filled from its row.
    const auto item = id ? BagMgr::Inst().NewBagItemFromId(id, 0, ItemBindType::OutBind) : nullptr;
    const Ref<BaseItemUi>& slot = Items[i];
    slot->GetNode()->SetActive(static_cast<bool>(item));
    // There may be fewer name labels than slots; a slot without one still shows its item.
    const Ref<sp2dUILabel> name = i < LNames.Count() ? LNames[i] : nullptr;
    if (name) name->GetNode()->SetActive(static_cast<bool>(item));
    if (!item) continue;
    slot->BindData(item);
    const Vec2 place = PlaceOf(i < row->coordinate.Count() ? row->coordinate[i].Re : std::string());
    slot->GetNode()->SetLocalPosition({place.x, place.y, kDepth});
    if (!name) continue;
    name->SetText(UIUtility::HandlerQuilityTxt(item->Quality(), item->name()));
    // The name hangs below its slot: a reward at {100, 50} has its name at {100, -8}.
    name->GetNode()->SetLocalPosition({place.x, place.y - kNameBelow, kDepth});
  }
}

}  // namespace kelm
