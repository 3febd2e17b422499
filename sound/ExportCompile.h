#pragma once
// What Save Wav asks of play preparation: the text compiled as Play compiles it, but not played.
#include <functional>

namespace swarodi {

class ExportCompile {
 public:
  virtual ~ExportCompile() = default;
  // Calls exportTable once the table is ready, with settings.instrumentCode the one to render it
  // with; a text with instrument changes is compiled and handed over one segment at a time,
  // until the last or until exportTable returns false. Nothing is called when a compile fails.
  virtual void compileForExport(const std::function<bool()>& exportTable) = 0;
  // The play buttons and the locked controls back to their idle state.
  virtual void putControlsBack() = 0;
};

}  // namespace swarodi
