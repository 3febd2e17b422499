#include "sound/practice/AubioLibrary.h"

#include "common/RuntimeLibrary.h"

namespace swarodi {

const AubioLibrary* aubioLibrary(std::string& failure) {
  return openedLibrary<AubioLibrary>(
      failure, SWARODI_AUBIO_SONAME, "The pitch tracking library", "libaubio5",
      [](LibraryLookup& lookup, AubioLibrary& f) {
        SWARODI_RESOLVE(lookup, new_aubio_pitch, f.newPitch);
        SWARODI_RESOLVE(lookup, del_aubio_pitch, f.deletePitch);
        SWARODI_RESOLVE(lookup, aubio_pitch_set_unit, f.pitchSetUnit);
        SWARODI_RESOLVE(lookup, aubio_pitch_set_silence, f.pitchSetSilence);
        SWARODI_RESOLVE(lookup, aubio_pitch_do, f.pitchDo);
        SWARODI_RESOLVE(lookup, aubio_pitch_get_confidence, f.pitchConfidence);
        SWARODI_RESOLVE(lookup, new_aubio_onset, f.newOnset);
        SWARODI_RESOLVE(lookup, del_aubio_onset, f.deleteOnset);
        SWARODI_RESOLVE(lookup, aubio_onset_set_minioi_ms, f.onsetSetShortestGap);
        SWARODI_RESOLVE(lookup, aubio_onset_set_silence, f.onsetSetSilence);
        SWARODI_RESOLVE(lookup, aubio_onset_do, f.onsetDo);
        SWARODI_RESOLVE(lookup, aubio_onset_get_last_s, f.onsetLastSeconds);
        SWARODI_RESOLVE(lookup, new_aubio_resampler, f.newResampler);
        SWARODI_RESOLVE(lookup, del_aubio_resampler, f.deleteResampler);
        SWARODI_RESOLVE(lookup, aubio_resampler_do, f.resamplerDo);
        SWARODI_RESOLVE(lookup, new_fvec, f.newVector);
        SWARODI_RESOLVE(lookup, del_fvec, f.deleteVector);
      });
}

}  // namespace swarodi
