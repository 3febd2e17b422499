#pragma once
// The pitch tracker's library, opened the first time a take is tracked: linked directly it would
// pull some hundred and thirty libraries into every start of the window and the command line,
// though only listening to a take uses it.
#include <aubio/aubio.h>

#include <string>

namespace swarodi {

struct AubioLibrary {
  decltype(&::new_aubio_pitch) newPitch = nullptr;
  decltype(&::del_aubio_pitch) deletePitch = nullptr;
  decltype(&::aubio_pitch_set_unit) pitchSetUnit = nullptr;
  decltype(&::aubio_pitch_set_silence) pitchSetSilence = nullptr;
  decltype(&::aubio_pitch_do) pitchDo = nullptr;
  decltype(&::aubio_pitch_get_confidence) pitchConfidence = nullptr;
  decltype(&::new_aubio_onset) newOnset = nullptr;
  decltype(&::del_aubio_onset) deleteOnset = nullptr;
  decltype(&::aubio_onset_set_minioi_ms) onsetSetShortestGap = nullptr;
  decltype(&::aubio_onset_set_silence) onsetSetSilence = nullptr;
  decltype(&::aubio_onset_do) onsetDo = nullptr;
  decltype(&::aubio_onset_get_last_s) onsetLastSeconds = nullptr;
  decltype(&::new_aubio_resampler) newResampler = nullptr;
  decltype(&::del_aubio_resampler) deleteResampler = nullptr;
  decltype(&::aubio_resampler_do) resamplerDo = nullptr;
  decltype(&::new_fvec) newVector = nullptr;
  decltype(&::del_fvec) deleteVector = nullptr;
};

// The library with every function resolved, opened once per process; null when it cannot be
// opened, with the reason in failure.
const AubioLibrary* aubioLibrary(std::string& failure);

}  // namespace swarodi
