// Any file as the source of the temporary drone, at any fine adjustment the menu offers: the
// resampler must stay inside the source and write a file of the size its header says.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sound/TempSruthiFile.h"
#include "sound/synth/LittleEndian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int cents = data[0] % 121 - 60;
  const auto ratio = static_cast<float>(std::pow(2.0, cents / 1200.0));
  const auto out =
      swarodi::resampledDroneFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), ratio);
  if (out && swarodi::le::u32(out->data() + 4) != out->size() - 8) std::abort();
  return 0;
}
