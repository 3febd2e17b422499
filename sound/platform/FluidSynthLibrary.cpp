#include "sound/platform/FluidSynthLibrary.h"

#include "common/RuntimeLibrary.h"
#include "sound/platform/FluidMidiOut.h"

namespace swarodi {

const char* const kFluidSynthSoname = SWARODI_FLUIDSYNTH_SONAME;

const FluidSynthLibrary* fluidSynthLibrary(std::string& failure) {
  return openedLibrary<FluidSynthLibrary>(
      failure, kFluidSynthSoname, "The MIDI synthesizer library", "libfluidsynth3",
      [](LibraryLookup& lookup, FluidSynthLibrary& f) {
        SWARODI_RESOLVE(lookup, new_fluid_settings, f.newSettings);
        SWARODI_RESOLVE(lookup, delete_fluid_settings, f.deleteSettings);
        SWARODI_RESOLVE(lookup, fluid_settings_setint, f.settingsSetInt);
        SWARODI_RESOLVE(lookup, fluid_settings_setnum, f.settingsSetNum);
        SWARODI_RESOLVE(lookup, fluid_set_log_function, f.setLogFunction);
        SWARODI_RESOLVE(lookup, new_fluid_synth, f.newSynth);
        SWARODI_RESOLVE(lookup, delete_fluid_synth, f.deleteSynth);
        SWARODI_RESOLVE(lookup, fluid_synth_sfload, f.soundFontLoad);
        SWARODI_RESOLVE(lookup, fluid_synth_set_gain, f.setGain);
        SWARODI_RESOLVE(lookup, fluid_synth_system_reset, f.systemReset);
        SWARODI_RESOLVE(lookup, fluid_synth_program_change, f.programChange);
        SWARODI_RESOLVE(lookup, fluid_synth_noteon, f.noteOn);
        SWARODI_RESOLVE(lookup, fluid_synth_noteoff, f.noteOff);
        SWARODI_RESOLVE(lookup, fluid_synth_write_float, f.writeFloat);
      });
}

}  // namespace swarodi
