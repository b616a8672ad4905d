// The escort NPC's lists of rows, one for own runs and one for guild runs, with the count of runs taken. Choosing a
// row opens its one-row view, or the error view with the check that it fails.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class EscortBtnCtrlUI;
class EscortErrorUI;
class EscortGuildOneUI;
class EscortOwnOneUI;
class sp2dUILabel;

class EscortListUI : public Component {
 public:
  virtual void SetData() = 0;
  virtual void SelRetn(int id) = 0;
  void closeRetn();
  void oneCloseRetn();
  void EscortCallback(const Any& change);

  Ref<sp2dUILabel> txtObj;
  Ref<EscortBtnCtrlUI> ctrlUI;
  Ref<EscortErrorUI> errorUI;

 protected:
  void OnShown() override;
  void ShowError(const std::string& text);
  // 1 own rows, 2 guild rows.
  virtual int EscortType() const = 0;
};

class EscortOwnUI : public EscortListUI {
 public:
  void SetData() override;
  void SelRetn(int id) override;

  Ref<sp2dUILabel> escortObj;
  Ref<EscortOwnOneUI> oneUI;

 private:
  int EscortType() const override { return 1; }
};

class EscortGuildUI : public EscortListUI {
 public:
  void SetData() override;
  void SelRetn(int id) override;

  Ref<sp2dUILabel> timesObj;
  Ref<EscortGuildOneUI> oneUI;

 private:
  void OnCreated() override;
  int EscortType() const override { return 2; }
};

}  // namespace kelm
