/*
 * Spells a number by copying one template sprite for each letter into a table, which is then laid
 * out around its centre.
 */
#include "ui/framework/items/RomanNumeral.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/layout/UITable.h"

namespace kelm {

constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

COMPONENT(RomanNumeral, Component, FIELDS(spriteOne, spirteFive, spirteTen, table, numeralTemplate));

void RomanNumeral::OnShown() { table->Reposition(); }

void RomanNumeral::SetNum(int num) {
  if (num < 1 || num > std::ssize(kNumerals)) return;
  numeralTemplate->SetActive(false);
  for (const Ref<Node>& old : table->GetNode()->Children()) {
    // The template lives on as the source of the copies; only those of the previous number go.
    if (old != numeralTemplate->GetNode()) old->Destroy();
  }
  // For 4 the entry at index 3 is "IV": one copy with spriteOne, then one with spirteFive.
  for (const char letter : kNumerals[num - 1]) {
    const Ref<Node> copy = numeralTemplate->GetNode()->Instantiate(table->GetNode());
    copy->GetComponent<Sprite>()->SetSprite(letter == 'I' ? spriteOne : letter == 'V' ? spirteFive : spirteTen);
    copy->ResetLocal();
    // The template was hidden above, so each copy is switched on by itself.
    copy->SetActive(true);
  }
  table->pivot = Pivot::Center;
  table->cellAlignment = Pivot::Center;
  table->Reposition();
}

}  // namespace kelm
