/*
 * Hands out guide steps and remembers which groups are done. getGuide finds a step by trigger,
 * _onGet marks it as running and halts the player's automatic actions, and doStep closes it and
 * moves to the next step or lets tasks resume. Finished groups are bits of one 64-bit word, which
 * is sent to the server as decimal text and restored by readData; _uses holds the steps already
 * handed out and is not saved.
 */
#include "features/guides/GuideMgr.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guide.h"
#include "core/Log.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Groups outside 0..63 have no bit of their own in the word. 100 marks a chain that is never saved.
constexpr int kLastGroupWithBit = 63;
constexpr int kUnsavedGroup = 100;
// Chains may loop, so walks along them stop after this many steps.
constexpr int kLongestChain = 1001;

bool HasBit(int group) { return group >= 0 && group <= kLastGroupWithBit; }
// Callers check the range first, as a shift by a negative count or by 64 and more is undefined.
// Group 3 gives 8.
uint64_t _v(int group) { return uint64_t{1} << group; }

}  // namespace

GuideMgr::GuideMgr() { init(); }

void GuideMgr::init() {
  if (!_triggertype.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().GuideBitem.configs()) {
    const auto step = New<GuideData>(row);
    _triggertype.GetOrAdd(row->trigger).Add(step);
    _all.Set(row->id, step);
  }
  // Links are made in a second pass, because a step may name a row that comes later in the table.
  for (const auto& [id, step] : _all) {
    const int next = step->config->next;
    if (next == 0) continue;
    if (_all.Contains(next)) {
      step->nextStep = _all[next];
    } else {
      Log::Error(" data is none by guideid={0}", next);
    }
  }
}

bool GuideMgr::Finished(int group) const { return HasBit(group) && _ss.has(_v(group)); }

Ptr<GuideData> GuideMgr::getGuide(int trigger, int argument) {
  if (!_triggertype.Contains(trigger)) return nullptr;
  for (const Ptr<GuideData>& step : _triggertype[trigger]) {
    // Finished is tested first, so steps of closed groups never reach _canTrigger, which can stop
    // the player's path finding.
    if (Finished(step->config->bid) || !step->_canTrigger(argument) || hasUse(step->config->id)) continue;
    return _onGet(step);
  }
  return nullptr;
}

Ptr<GuideData> GuideMgr::getGuide(int trigger, const List<int>& arguments) {
  if (!_triggertype.Contains(trigger)) return nullptr;
  for (const Ptr<GuideData>& step : _triggertype[trigger]) {
    if (Finished(step->config->bid) || !step->_canTrigger(arguments) || hasUse(step->config->id)) continue;
    return _onGet(step);
  }
  return nullptr;
}

// Taking a step by id skips the trigger, finished and used checks that getGuide makes.
Ptr<GuideData> GuideMgr::getGuideByConfig(int configId, bool take) {
  if (!_all.Contains(configId)) return nullptr;
  const Ptr<GuideData> step = _all[configId];
  return take ? _onGet(step) : step;
}

Ptr<GuideData> GuideMgr::_onGet(const Ptr<GuideData>& step) {
  inExec = true;
  runId = step->config->id;
  PlayerAction::Stop_mapfind(true, true);
  PlayerAction::Stop_task(false, false);
  // A step taken again by id or through a chain is not listed twice.
  if (!_uses.Contains(runId)) _uses.Add(runId);
  return step;
}

Ptr<GuideData> GuideMgr::doStep(const Ptr<GuideData>& step) {
  runId = 0;
  TaskStatic::Inst().checkGuideEnd(step->config->id);
  // The group has to be saved before the loop below, which then drops its steps from _uses; the
  // finished bit keeps them from getGuide from here on.
  if (step->config->ifclose == 1) _onSave(step->config->bid);
  for (int i = 0; i < _uses.Count();) {
    const int id = _uses[i];
    if (_all.Contains(id) && Finished(_all[id]->config->bid)) {
      // Removal moves the next entry into this place, so the index stays.
      _uses.RemoveAt(i);
    } else {
      ++i;
    }
  }
  if (step->nextStep && step->nextStep->nextCanTrigger()) return _onGet(Share(step->nextStep.Get()));
  clearLogic();
  // Tasks were stopped in _onGet and resume only when no further step follows.
  PlayerAction::Start_task();
  return nullptr;
}

void GuideMgr::_onSave(int group) {
  // This group leaves before the range check, which would otherwise log it as an error.
  if (group == kUnsavedGroup) return;
  if (group < 1 || group > kLastGroupWithBit) {
    Log::Error("Guide group {0} is outside 1 to 64", group);
    return;
  }
  // A group already saved sends nothing.
  if (_ss.has(_v(group))) return;
  _ss.add(_v(group));
  GuidelinesSaveReq request;
  // The whole word is sent, not the new bit alone: with groups 1 and 3 done the text is 10.
  request.set_strSave(SavedWord());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

std::string GuideMgr::SavedWord() const { return std::to_string(_ss.v()); }

void GuideMgr::clearLogic() {
  runId = 0;
  inExec = false;
}

void GuideMgr::readData(const std::string& text) {
  _ss.reset();
  _uses.Clear();
  if (text.empty()) return;
  // A word that is no number starts the role afresh; the next save then replaces the server's copy.
  if (const auto word = ParseUInt64(text)) {
    _ss.add(*word);
  } else {
    Log::Error("the saved guide progress {0} is no number", text);
  }
}

bool GuideMgr::hasFinish(int group) const { return Finished(group); }

bool GuideMgr::hasUse(int id) const { return _uses.Contains(id); }

bool GuideMgr::canTrigger(const GuideData& step, bool clear) {
  if (step.config->isCopyOpen != 1) return true;
  if (!SceneMgr::Inst().IsDuplicate()) return true;
  // The clear flag lets a caller ask without stopping the player or dropping the running guide.
  if (clear) {
    PlayerAction::Stop_mapfind(true, true);
    clearLogic();
  }
  return false;
}

// Gives the place of a step in its chain, counted from 1: in 10, 11, 12 the step 12 is at 3. A
// step that is not reached gives -1.
int GuideMgr::getCount(int start, int current) const {
  int id = start;
  for (int place = 1; place <= kLongestChain && _all.Contains(id); ++place) {
    if (id == current) return place;
    id = _all[id]->config->next;
  }
  return -1;
}

bool GuideMgr::finish(int start, int current, int steps) const {
  const int place = getCount(start, current);
  // A step outside the chain or a step count of 0 is never finished.
  return place > 0 && steps > 0 && place >= steps;
}

int GuideMgr::skipGuide(int start, int current) {
  // Saving the group closes it for getGuide even if its remaining steps were never shown.
  if (_all.Contains(current)) _onSave(_all[current]->config->bid);
  return getCount(start, current);
}

}  // namespace kelm
