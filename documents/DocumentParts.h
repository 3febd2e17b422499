#pragma once
// The parts of the program's state that opening, saving and the settings file read and change.
// The state itself is assembled a floor higher; any object with these members gives its parts.
#include <type_traits>

#include "documents/DocumentState.h"
#include "raga/MelamModel.h"
#include "sound/PlayPreparation.h"
#include "sound/PlaySettings.h"

namespace swarodi {

template <bool ReadOnly>
struct BasicDocumentParts {
  template <class T>
  using Part = std::conditional_t<ReadOnly, const T&, T&>;

  template <class State>
  BasicDocumentParts(State& state)  // implicit on purpose: callers hand over their whole state
      : document(state.document), melam(state.melam), settings(state.settings), play(state.play), user(state.user) {}

  Part<DocumentState> document;
  Part<MelamState> melam;
  Part<PlaySettings> settings;
  Part<PlayPreparationState> play;
  Part<UserSettings> user;
};

using DocumentParts = BasicDocumentParts<false>;
using ConstDocumentParts = BasicDocumentParts<true>;

}  // namespace swarodi
