// The playing role's bag: the stacks by place, the worn equipment by slot, the bag's size and the buy-back list.
// Scripts change it through these operations, which tell the client as the server would.
//
//   SandboxBag& bag = SandboxBag::Of(server);
//   bag.Gain(item);   // finds a place, and pushes the update
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/List.h"
#include "protocol/Forward.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxServer;
struct SandboxRole;

class SandboxBag {
 public:
  // The places of a new bag, and how many one expansion opens.
  static constexpr int kInitialGrids = 40;
  static constexpr int kExpansion = 5;
  static constexpr int kMaxExpansion = 160;
  static constexpr int kBuyBackPlaces = 24;
  // Quest items take no grid: they lie at places beyond the largest bag, from this one up.
  static constexpr int kFirstQuestPlace = kInitialGrids + kMaxExpansion + 1;
  static constexpr int kQuestLabel = 3;

  // The bag of the role that is playing, filled with a starting stock when it is first asked for, with the gear of
  // its calling among it. Each role has its own; before any role has entered there is one of nobody's.
  static SandboxBag& Of(SandboxServer& server);
  // Fills a new role's bag and dresses the role in the gear that its calling is born with, so that the role list and
  // its first entry show it worn.
  static void Outfit(SandboxRole& role);

  int Grids() const { return kInitialGrids + expandGrids; }
  // A piece of equipment as the server makes it: identified, with the base attributes of its row at their best.
  static ItemProtoInfo Piece(uint32_t equipId);
  // Gives a piece named by its id alone, as a box or a reward names it, the base attributes of its row, identified or
  // not as it is: identifying it shows what it already had. Other items, and pieces with attributes of either kind,
  // stay as they are.
  static void MakeWhole(ItemProtoInfo& piece);
  // The package label of an item id: the item table's kind, or 4 for equipment; 0 for an unknown id.
  static int LabelOf(uint32_t itemId);
  // The lowest free grid, if any.
  std::optional<int> FreePlace() const;
  // Where a new stack of the item goes: the lowest free grid, or for a quest item the lowest free quest place.
  std::optional<int> FreePlaceFor(uint32_t itemId) const;
  // How a gain reaches the client: the bag's update with the line that names what came in, or the update alone where
  // the reply that gives it lets the window tell the player.
  enum class Told { WithLine, UpdateOnly };
  // Adds pieces, to a stack of the same item and binding with room, else to a free place; false when it is full.
  bool Gain(SandboxServer& server, const ItemProtoInfo& item, Told told = Told::WithLine);
  // Whether Gain would take all of those in, each stack after the other.
  bool HasRoomFor(const List<ItemProtoInfo>& gains) const;
  // Sets a place's stack, or empties it with a count of 0, and pushes the update.
  void Put(SandboxServer& server, const ItemProtoInfo& stack);
  void Empty(SandboxServer& server, int place);
  // How many pieces of an item the bag holds, of any binding.
  int Held(uint32_t itemId) const;
  // Takes pieces from the stacks of an item, first place first; the caller has counted them.
  void Take(SandboxServer& server, uint32_t itemId, int count);
  // The one rule for the fight power of the role that owns this bag: the bare role's, what each worn piece is worth
  // with its slot's strengthening, its refining and its gems, what its inlaid emblems, the strengthen master level of
  // its slots and its mounts are worth, and each attribute point that the role has spent. Whatever changes one of them
  // sets the role's fight power from this again, so that better gear, emblems or more points never lower it.
  uint32_t FightPower(const SandboxRole& role) const;
  // What the worn pieces and the title worn for its attributes give the role, summed, as the server numbers
  // attributes: the pieces counted as their worth is.
  List<Attr> WornAttributes(const SandboxRole& role) const;
  // A figure of the character sheet's that follows what the role is, wears and rides: its max health or mana, or a
  // combat attribute. Each is what the role has of its own, by its level and what its primary attributes convert into
  // for its calling, what it wears, the strengthen master level of its slots, and what its mounts' levels and their
  // collection give.
  uint32_t SheetFigure(const SandboxRole& role, PlayerAttr attribute) const;
  // Sets fight power and every figure of that rule through `set`, and then health and mana where they stand above
  // their whole.
  void SetFigures(const SandboxRole& role, const std::function<void(PlayerAttr, uint32_t)>& set) const;
  // Sets the playing role's fight power from that rule, and the figures of its character sheet from what it is and
  // wears, which tells the client what has changed. Health and mana above a whole that fell come down to it.
  static void TellFightPower(SandboxServer& server);
  // The same as the role enters, before the client is sent the role: a world kept from before counts as it does now,
  // and a role kept whole is whole at its new figures.
  static void SetWorthOnEntry(SandboxServer& server);
  // Whether the bag's use of an item gives what the item says, for the playing role; a use it does not know is
  // refused and takes nothing.
  static bool KnowsUse(SandboxServer& server, uint32_t itemId);

  std::map<int, ItemProtoInfo> items;  // by place, from 1
  std::map<int, ItemProtoInfo> worn;   // by slot
  int expandGrids = 0;
  List<ItemProtoInfo> buyBack;           // the newest last
  std::map<uint32_t, double> coolUntil;  // by item id or cooling group, in seconds of the server's clock
  uint32_t lastUsed = 0;                 // the item of the last use, while it is answered; 0 after a refusal
};

}  // namespace kelm
