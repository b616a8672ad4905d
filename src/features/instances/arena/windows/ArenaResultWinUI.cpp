/*
 * Activates the half that matches the result and binds only that one, so a single count-down runs.
 * The window has to be opened with an ArenaResultWinParam, whose fields are read at once.
 */
#include "features/instances/arena/windows/ArenaResultWinUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/arena/ArenaResultWinParam.h"
#include "features/instances/arena/windows/ArenaResultUI.h"

namespace kelm {

COMPONENT(ArenaResultWinUI, IWin, FIELDS(win, fail));

void ArenaResultWinUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const Ptr<ArenaResultWinParam> result = Param<ArenaResultWinParam>();
  win->GetNode()->SetActive(result->win);
  fail->GetNode()->SetActive(!result->win);
  (result->win ? win : fail)->BindData(result->rank, result->point);
}

}  // namespace kelm
