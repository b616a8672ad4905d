// Chooses the main screen's one context button among the posted prompts, and runs at most one timed action.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "hud/prompts/MainBtnTipsParam.h"

namespace kelm {

class Effect;

class MainTipsMgr : public ISingleton<MainTipsMgr>, public IModule {
 public:
  // The arguments of the event MainUIBtnTips.
  static constexpr int kButtonChanged = 1;
  static constexpr int kProgressChanged = 2;

  // Takes the place of a queued prompt of the same row, and waits until no row of a smaller priority does.
  void Show(const Ptr<MainBtnTipsParam>& prompt);
  // An offer that does not wait: if it loses, or is displaced, it is gone.
  void AddButtonId(int btnId, uint64_t uid, const Any& param, const MainBtnCallback& callback, float progressTime);
  // Withdraws the offer for that uid, or any for 0.
  void TryClose(uint64_t uid);
  // These two end a progress without telling its poster.
  void Close(int btnId);
  void CloseAll();
  void Break();

  // 2 while a progress runs, else 1 while a button shows, else 0.
  int showStatus() const;
  const Ptr<MainBtnTipsParam>& mainBtnTipsParam() const { return btnTipsParam; }
  const Ptr<MainBtnProgressParam>& mainBtnProgressParam() const { return btnProgressParam; }
  int btnId() const;
  // Whether a prompt of that row shows or waits its turn.
  bool IsQueued(int btnId) const;
  uint64_t uid() const;

  // For the views.
  void Press(MainBtnState state);
  void OverProgressTips();

  void Update() override;

 private:
  void StartProgress(const Ptr<MainBtnTipsParam>& prompt);
  bool CompareMainBtn(const Ptr<MainBtnTipsParam>& prompt, bool add);
  void SetShown(const Ptr<MainBtnTipsParam>& prompt);
  void ShowNext();
  void Remove(int btnId);
  void ShowEffect(const Row<ButtonButtonConfig>& row);
  void ClearEffect();

  Ptr<MainBtnTipsParam> btnTipsParam;
  Ptr<MainBtnProgressParam> btnProgressParam;
  Ptr<MainBtnTipsParam> buttonParam = New<MainBtnTipsParam>();  // Refilled by every AddButtonId.
  List<Ptr<MainBtnTipsParam>> paramList;
  Ref<Effect> effect;
};

}  // namespace kelm
