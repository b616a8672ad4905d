// The encounter window: the chapter that an adventure offers, its rewards, and accept or refuse.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class Button;
class sp2dUILabel;

class EncounterTaskUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void UpdateInfo(int chapterId);
  void OnAcceptBtn();
  void OnRefuseBtn();

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> m_describe;
  List<Ref<BaseItemUi>> m_rewards;
  Ref<Button> m_refuseBtn;
  Ref<Button> m_acceptBtn;
};

}  // namespace kelm
