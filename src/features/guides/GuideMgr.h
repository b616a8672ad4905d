// The role's guide steps: which step starts on a trigger, which were taken since entering the world, which step
// runs, and the word of finished groups that the server keeps.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "core/state/StateBit.h"
#include "features/guides/GuideData.h"

namespace kelm {

class GuideMgr : public ISingleton<GuideMgr> {
 public:
  // The trigger kinds of a step's row.
  enum Trigger { kLevel = 1, kTaskReceived = 2, kTaskCompleted = 3, kSkillOpened = 4, kWindowOpened = 5, kMapZone = 6 };

  GuideMgr();

  bool isInExec() const { return inExec; }
  void init();
  // The first step of the kind that may start now, taken; nothing when there is none.
  Ptr<GuideData> getGuide(int trigger, int argument);
  Ptr<GuideData> getGuide(int trigger, const List<int>& arguments);
  // The step of that id, taken when asked; no group, front or use test.
  Ptr<GuideData> getGuideByConfig(int configId, bool take);
  // A step has finished: the next one of its chain, taken, or nothing when the chain ends here.
  Ptr<GuideData> doStep(const Ptr<GuideData>& step);
  // Whether the step may start here; with `clear`, a refusal inside an instance also ends the route and the logic.
  static bool canTrigger(const GuideData& step, bool clear);
  void readData(const std::string& text);
  bool hasFinish(int group) const;
  bool hasUse(int id) const;
  // Whether the chain from start has reached current after at least steps steps (never for steps below 1).
  bool finish(int start, int current, int steps) const;
  // The place of current on the chain from start, from 1, or -1 when it is not on it.
  int getCount(int start, int current) const;
  // Saves current's group as done; its place on the chain from start, as getCount.
  int skipGuide(int start, int current);
  static void clearLogic();

  // The step taken last that has not finished; 0 for none.
  static inline int runId = 0;
  // A chain is in progress.
  static inline bool inExec = false;

  // The finished-group word, in the form the server keeps.
  std::string SavedWord() const;

 private:
  Ptr<GuideData> _onGet(const Ptr<GuideData>& step);
  bool Finished(int group) const;
  void _onSave(int group);

  StateBit _ss;
  Dict<int, List<Ptr<GuideData>>> _triggertype;
  Dict<int, Ptr<GuideData>> _all;
  List<int> _uses;
};

}  // namespace kelm
