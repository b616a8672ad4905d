/*
 * Works out the answers for a kind of task from the TaskComplex passed to each call. A tracker
 * text goes from execTracker through uvc to onExec, and TryChange leaves its decision to
 * CanChange. The progress pair reads finValue_2 and curValue straight from the task; the remaining
 * calls return constants or their own text, or do nothing.
 */
#include "features/tasks/TaskType.h"

#include "config/quests/TaskComplex.h"
#include "world/actors/SceneSprite.h"

namespace kelm {

bool TaskType::CanGet(TaskComplex&) { return true; }
bool TaskType::CanChange(int, TaskComplex&) { return false; }
// The answer is CanChange's alone, so the two cannot disagree; with the CanChange above, a try
// fails.
bool TaskType::TryChange(int cId, TaskComplex& tc) { return CanChange(cId, tc); }
void TaskType::Dotracker(TaskComplex&) {}
bool TaskType::MoveUpdate(TaskComplex&) { return false; }
std::string TaskType::execTracker(const std::string& tracker, const TaskComplex& tc) { return uvc(tracker, tc); }
// Hands onExec two numbers from the task and a 0. The onExec below ignores all three, so the text
// "abc" leaves execTracker as "abc".
std::string TaskType::uvc(const std::string& s, const TaskComplex& tc) { return onExec(s, tc.param1_3, tc.id_1, 0); }
std::string TaskType::onExec(const std::string& s, int, int, int) { return s; }
bool TaskType::relationID(const TaskComplex&, int) { return false; }
int TaskType::relationNpc(const TaskComplex&) { return 0; }
bool TaskType::canComplete(const TaskComplex&) { return false; }
// Read as stored, with no lower or upper bound applied.
int TaskType::getFinValue(const TaskComplex& tc) { return tc.finValue_2; }
int TaskType::getCurVale(const TaskComplex& tc) { return tc.curValue; }
// The sprite passed in is not handed back: the result is null, so it must not replace the caller's
// own sprite unchecked.
Ref<SceneSprite> TaskType::checkMapCreat(TaskComplex&, Ref<SceneSprite>) { return nullptr; }
void TaskType::serverUpdateCond(TaskComplex&) {}
bool TaskType::canPlayerCompleteEffect() { return true; }
bool TaskType::changeNeedTracker() { return false; }
std::string TaskType::mapName(const TaskComplex&) { return {}; }
// Both int references stay as the caller set them, so they need values before the call.
void TaskType::npcSign(const TaskComplex&, int&, int&) {}

std::string TaskType::_mapName(int) { return {}; }
std::string TaskType::_mapbyarea(int) { return {}; }
std::string TaskType::_mapbynpc(int) { return {}; }
std::string TaskType::_mapbymonster(int) { return {}; }
std::string TaskType::replaceu(const std::string& s, std::string_view) { return s; }
std::string TaskType::replacev(const std::string& s, std::string_view) { return s; }
std::string TaskType::replacev(const std::string& s, int) { return s; }
std::string TaskType::GetComfailmsg(const TaskComplex&) { return {}; }
int TaskType::_subnpcid(const TaskComplex&) { return 0; }
void TaskType::openUI(int, bool) {}
int TaskType::levMapId() { return 0; }
// Reports success for any pair of numbers, though the call itself moves nobody.
bool TaskType::transMap(int, int) { return true; }
bool TaskType::NeedUseTransitPoint(int) { return false; }

}  // namespace kelm
