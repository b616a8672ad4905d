/*
 * Folds the chosen entries into one entry for each pair of emblem id and binding, in the order in
 * which the pairs first appear.
 */
#include "features/emblems/windows/EmblemSelectItemData.h"

#include "base/Dict.h"
#include "features/bag/BagItem.h"

namespace kelm {

List<Ptr<EmblemItemData>> MergeChosen(const List<Ptr<EmblemSelectItemData>>& entries) {
  List<Ptr<EmblemItemData>> merged;
  // Keyed by the emblem id, doubled, plus one for a bound emblem.
  Dict<int64_t, Ptr<EmblemItemData>> byKind;
  for (const Ptr<EmblemSelectItemData>& entry : entries) {
    if (!entry->sel) continue;
    const EmblemItemData& single = *entry->itemdata;
    const bool bound = single.bagItem && single.bagItem->bind;
    // Emblem 7 has key 14 when unbound and 15 when bound, so the two stay apart. The reference
    // lets the assignment below store the new entry in the dictionary.
    Ptr<EmblemItemData>& kind = byKind.GetOrAdd(int64_t{single.emblemID} * 2 + (bound ? 1 : 0));
    if (!kind) {
      kind = merged.Add(New<EmblemItemData>());
      kind->emblemID = single.emblemID;
      kind->emblemType = single.emblemType;
      kind->bagItem = single.bagItem;
    }
    ++kind->emblemNum;
  }
  return merged;
}

}  // namespace kelm
