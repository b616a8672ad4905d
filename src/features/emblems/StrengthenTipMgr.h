// Advice on how to grow stronger. After a lost instance or a death in the open, it rates the player's areas of
// growth, each as what was made of it against what the player's level expects, and keeps the four that lag most for
// the relive advice window; the chat box blinks while `Showtip` is set.
#pragma once

#include <optional>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

enum class EvalType {
  Godship = 1,
  Skill = 2,
  EquipRefine = 3,
  EquipReset = 4,
  Jewelry = 5,
  GuildStudy = 6,
  GuildTotem = 7,
  AttributePoint = 8,
  Emblem = 9,
};

class StrengthenTipMgr : public ISingleton<StrengthenTipMgr>, public IModule {
 public:
  // The rating of an area that cannot be rated; it sorts behind every real one.
  static constexpr int DefaultVal = 2147483647;
  static constexpr int MaxItem = 4;

  using Evaluator = float (StrengthenTipMgr::*)(EvalType);

  // One area of growth and its last rating.
  class EvalData : public Object {
   public:
    EvalData(EvalType tt, Evaluator funcc) : t(tt), func(funcc) {}
    // Whether the area's function is still locked for the player.
    bool IsLocked() const;
    // Rates the area anew, unless it is locked.
    void Refresh();

    EvalType t;
    Evaluator func;
    float val = static_cast<float>(DefaultVal);
  };

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  // The player was killed in the open by that one.
  void SetWildDeath(const std::string& killerName);
  // Hears the instance event; a lost instance gives advice.
  void InstanceResult(const Any& notice);
  // Rates the areas; when any is advised, takes the title and the text (filled with `val`) of those common texts.
  void SetTip(int tid, int cid, const std::string& val);
  void Refresh();
  void Clear();

  // The plan of the first band of that area's link row that holds the player's level.
  std::optional<List<int>> GetConfigByLevel(EvalType t) const;

  float EvalGodship(EvalType t);
  float EvalSkill(EvalType t);
  float EvalRefine(EvalType t);
  float EvalJew(EvalType t);
  float EvalStudy(EvalType t);
  float EvalTotem(EvalType t);
  float EvalPoint(EvalType t);
  float EvalEmblem(EvalType t);

  const List<Ptr<EvalData>>& ShowData() const { return showData; }
  const std::string& Title() const { return title; }
  const std::string& Content() const { return content; }

  bool Showtip = false;  // Advice is ready, and the player has not looked at it yet.

 private:
  int plevel = 0;
  List<Ptr<EvalData>> data;
  List<Ptr<EvalData>> showData;
  std::string title;
  std::string content;
};

}  // namespace kelm
