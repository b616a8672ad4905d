/*
 * Runs the choice of a camp as a dialogue with CampMgr: registering asks for a destiny draw, and
 * the answer arrives as a camp refresh that marks the suggested side, fills the reward list and
 * plays a sound. A press on the left or right box only opens a question; CommitClick then sends
 * the join request. The middle box asks for another draw, and its own commit joins through destiny
 * and closes the window. The effect and the sound are kept in members so that they can be removed
 * when replaced and in UnRegister.
 */
#include "features/camp/windows/CampSelectUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Camp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

// The two hand choices: the camp's picture, effect and question.
struct HandChoice {
  const char* picture;
  const char* effect;
  int question;
  int camp;
};

// The order is fixed by the callers: LeftBoxButtonClick passes 0 and RightBoxButtonClick 1, and
// CommitClick turns index 0 into camp 1.
constexpr HandChoice kChoices[] = {
    {"UI/Texture/zhenying_guangmhz", UIEffectDefine::CampBrightEffect, 100479, 1},
    {"UI/Texture/zhenying_heiazyhz", UIEffectDefine::CampDarkEffect, 100480, 2},
};

constexpr int kDestinyCamp = 3;  // the middle box: destiny chooses

}  // namespace

COMPONENT(CampSelectUI, IWin,
          FIELDS(brightText, darkText, selbright, seldark, rewardTrans, container, selectbox, text, selectPic,
                 effectTrans),
          HANDLERS(LeftBoxButtonClick, RightBoxButtonClick, CommitClick, CancelClick, MiddleBoxButtonClick,
                   MiddleCommitClick, CloseBtn));

void CampSelectUI::Open(const Ptr<IWinParam>& winParam) { IWin::Open(winParam); }

void CampSelectUI::Close() {
  selectbox->SetActive(false);
  IWin::Close();
}

void CampSelectUI::Register() {
  CampMgr::Inst().SelectCampRequest();
  selectbox->SetActive(false);
  if (const auto bright = ConfigMgr::GetCampFree_choiceCfg(CampMgr::kBrightCampID)) {
    brightText->SetText(bright->campIntroduction);
  }
  if (const auto dark = ConfigMgr::GetCampFree_choiceCfg(CampMgr::kDarkCampID)) {
    darkText->SetText(dark->campIntroduction);
  }
  // BindData is overloaded, so the cast picks the version that takes the event's payload.
  Listen(enumGameEvent::UI_CampRefresh_Event,
         {this, static_cast<void (CampSelectUI::*)(const Any&)>(&CampSelectUI::BindData)});
}

void CampSelectUI::UnRegister() {
  UIEffectMgr::Inst().RemoveEffect(effect);
  if (audio) AudioMgr::Inst().Remove(audio, true);
  audio = nullptr;
}

void CampSelectUI::BindData(const Any& change) {
  const auto refresh = As<CampMgr::CampRetnObj>(change);
  if (!refresh) return;
  std::optional<int> destiny;
  if (refresh->type == CampMgr::CampRetnType::Select) {
    destiny = As<int>(refresh->obj);
    // The reward area moves only sideways, to -574 for camp 1 and to 96 otherwise; its y and z are
    // kept.
    const bool bright = CampMgr::Inst().currentCampID == 1;
    const Vec3 at = rewardTrans->LocalPosition();
    rewardTrans->SetLocalPosition({bright ? kBrightRewardX : kDarkRewardX, at.y, at.z});
    selbright->SetActive(bright);
    seldark->SetActive(!bright);
  } else if (refresh->type == CampMgr::CampRetnType::ChangeCamp) {
    // The change carries no destiny of its own: the last draw's, which the shared object still holds. Without one
    // the rewards stay as they are.
    destiny = As<int>(refresh->obj);
  } else {
    return;
  }
  if (!destiny) return;
  BindData(*destiny);
  // The previous sound is stopped first, so draws in quick succession do not overlap.
  if (audio) AudioMgr::Inst().Remove(audio, true);
  audio = AudioMgr::Inst().PlayAudioUI(selectAudio);
}

void CampSelectUI::BindData(int destinyId) {
  const auto row = ConfigMgr::GetCampDestiny_choiceCfg(destinyId);
  bagList.Clear();
  // An unknown destiny leaves the list empty, and the container is still bound to it, so earlier
  // rewards do not linger.
  if (row) {
    for (int i = 0; i < row->destinyRewardId.Count(); ++i) {
      const int id = row->destinyRewardId[i];
      if (id == 0) continue;
      const Ptr<BagItem> item = BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind);
      // The count sits at the same position as the id, and is 0 when the count list is shorter.
      item->num = row->destinyRewardNumber.GetOr(i, 0);
      bagList.Add(item);
    }
  }
  container->BindData(bagList);
  container->Show();
}

void CampSelectUI::Choose(int index) {
  const HandChoice& choice = kChoices[index];
  selectedIndex = index;
  selectPic->set_iconPath(choice.picture);
  // The earlier choice's effect goes first; otherwise changing from left to right would leave both
  // under effectTrans.
  UIEffectMgr::Inst().RemoveEffect(effect);
  effect = UIEffectMgr::Inst().CreateEffect(choice.effect, effectTrans);
  text->SetText(Utility::getMsgContentFromId(choice.question));
  // Shown first: a picture that is hidden does not load.
  selectbox->SetActive(true);
  selectPic->ShowData();
}

void CampSelectUI::LeftBoxButtonClick() { Choose(0); }

void CampSelectUI::RightBoxButtonClick() { Choose(1); }

void CampSelectUI::CommitClick() { CampMgr::Inst().JoinCampRequest(selectedIndex == 0 ? 1 : 2); }

void CampSelectUI::CancelClick() { selectbox->SetActive(false); }

void CampSelectUI::MiddleBoxButtonClick() { CampMgr::Inst().SelectCampRequest(); }

void CampSelectUI::MiddleCommitClick() {
  CampMgr::Inst().JoinCampRequest(kDestinyCamp);
  CloseBtn();
}

void CampSelectUI::CloseBtn() { UIMgr::Inst().Close(WinID::CampSelect); }

}  // namespace kelm
