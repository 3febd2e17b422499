#pragma once
// What the compile pass reads from and shows on the window: the editor selection of a refused
// phrase, the tempo box, the melam label, the pointer and the Play button.
#include "notation/EditorView.h"
#include "notation/MelamPanelView.h"
#include "notation/PlayButtonsView.h"
#include "notation/TempoBoxView.h"

namespace swarodi {

class CompileHost : public virtual EditorView,
                    public virtual TempoBoxView,
                    public virtual MelamPanelView,
                    public virtual PlayButtonsView {};

}  // namespace swarodi
