#pragma once
// What the Save Wav command reads from and shows on the window.
#include <string>
#include <vector>

#include "documents/NoticesView.h"
#include "notation/EditorView.h"
#include "notation/PlayButtonsView.h"
#include "notation/TempoBoxView.h"
#include "sound/SoundMenusView.h"

namespace swarodi {

class SaveWavHost : public virtual EditorView,
                    public virtual TempoBoxView,
                    public virtual PlayButtonsView,
                    public virtual SoundMenusView,
                    public virtual NoticesView {};

// The three lines of the notice shown while the Save Wav dialog is open.
extern const std::vector<std::string> kSaveWavNotice;

}  // namespace swarodi
