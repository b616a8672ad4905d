/*
 * Decides whether a guide step may start and which target it points at. The constructor reads the
 * list columns once; _canTrigger then checks mustTrigger before it compares arguments, and the
 * matching place is left in triggerIndex for getStandArgs to use.
 */
#include "features/guides/GuideData.h"

#include "base/Text.h"
#include "config/tables/Guide.h"
#include "core/Log.h"
#include "features/bag/BagMgr.h"
#include "features/guides/GuideMgr.h"
#include "features/tasks/TaskMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

enum FrontKind { kFrontTask = 1, kFrontGuide = 2, kFrontProfessionItem = 3, kFrontItems = 4, kFrontByProfession = 5 };

// A list column holds "&" for an all-of list, else pieces cut at "|".
bool ReadList(const std::string& text, List<int>& into) {
  const bool all = text.find('&') != std::string::npos;
  GuideData::toInt(text, into, all ? '&' : '|');
  return all;
}

// Without a player this is 0, so the index made from it is -1 and fails the range checks.
int Profession() {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  return me ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF)) : 0;
}

}  // namespace

GuideData::GuideData(Row<GuideBitemConfig> row) : config(std::move(row)) {
  _triggerAll = ReadList(config->trigrargs, _triggerArgs);
  _frontAll = ReadList(config->fronargs, _frontArgs);
  const std::string& stand = config->standargs;
  if (!stand.empty()) _standArgs = Split(stand, stand.find('&') != std::string::npos ? '&' : '|');
}

void GuideData::toInt(const std::string& text, List<int>& into, char separator) {
  if (text.empty()) return;
  for (const std::string& piece : Split(text, separator, EmptyPieces::Drop)) {
    if (const auto number = ParseInt(piece)) {
      into.Add(*number);
    } else {
      Log::Error("guide list {0} holds {1}, which is no number", text, piece);
    }
  }
}

// Tests a single entry; kinds other than task and guide count the item in the bag.
bool GuideData::FrontPasses(int argument) const {
  switch (config->fronttapy) {
    case kFrontTask:
      return TaskMgr::Inst().HasTask(argument);
    case kFrontGuide:
      return GuideMgr::Inst().hasUse(argument);
    default:
      return BagMgr::Inst().GetBagItemCount(argument) > 0;
  }
}

bool GuideData::mustTrigger() {
  // This call can act as well as ask: inside a duplicate it may stop path finding and clear the
  // running guide.
  if (!GuideMgr::canTrigger(*this, true)) return false;
  switch (config->fronttapy) {
    case kFrontTask:
    case kFrontGuide:
    case kFrontItems: {
      for (int id : _frontArgs) {
        // The first entry that settles the matter ends the loop: a failing one makes an all-of
        // list false, a passing one makes an any-of list true. For 3|5 with only 5 held, 3 decides
        // nothing and 5 returns true. An empty list has no all-of mark and gives false.
        if (FrontPasses(id) != _frontAll) return !_frontAll;
      }
      return _frontAll;
    }
    case kFrontProfessionItem: {
      // The list holds one item per profession, so profession 2 needs the item at index 1.
      const int index = Profession() - 1;
      if (index >= 0 && index < _frontArgs.Count()) return BagMgr::Inst().GetBagItemCount(_frontArgs[index]) > 0;
      Log::Error("Guide {1}: argument {0} has fewer entries than there are classes", index, config->id);
      return false;
    }
    default:
      return true;
  }
}

bool GuideData::nextCanTrigger() { return mustTrigger(); }

bool GuideData::_canTrigger(int argument) {
  if (!mustTrigger()) return false;
  // A lone argument is compared directly and leaves triggerIndex as it was.
  if (_triggerArgs.Count() == 1) return _triggerArgs[0] == argument;
  // One argument cannot satisfy a list that asks for several together.
  if (_triggerAll) return false;
  const int index = _triggerArgs.IndexOf(argument);
  if (index < 0) return false;
  triggerIndex = index;
  return true;
}

bool GuideData::_canTrigger(const List<int>& arguments) {
  if (!mustTrigger()) return false;
  if (!_triggerAll) {
    // The index follows the step's own list, not the order offered: for 5|7, arguments 7 and 5
    // give 0.
    for (int i = 0; i < _triggerArgs.Count(); ++i) {
      if (!arguments.Contains(_triggerArgs[i])) continue;
      triggerIndex = i;
      return true;
    }
    return false;
  }
  for (int i = 0; i < arguments.Count(); ++i) {
    if (_triggerArgs.Contains(arguments[i])) continue;
    triggerIndex = i;
    return false;
  }
  return true;
}

std::optional<std::string> GuideData::getStandArgs() const { return getStandArgs(triggerIndex); }

std::optional<std::string> GuideData::getStandArgs(int index) const {
  const int count = static_cast<int>(_standArgs.size());
  if (config->fronttapy == kFrontByProfession) {
    // Profession 3 takes the path at index 2 if the list reaches that far; otherwise the passed
    // index chooses, and one outside the list gives no path.
    const int byProfession = Profession() - 1;
    if (byProfession >= 1 && byProfession < count) return _standArgs[byProfession];
  }
  if (index >= 0 && index < count) return _standArgs[index];
  return std::nullopt;
}

}  // namespace kelm
