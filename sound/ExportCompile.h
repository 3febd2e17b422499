#pragma once
// What Save Wav asks of play preparation: the text compiled as Play compiles it, but not played.
namespace swarodi {

class ExportCompile {
 public:
  virtual ~ExportCompile() = default;
  // Leaves compiledTextValid at 1 when the table is ready to be written.
  virtual void compileForExport() = 0;
  // The play buttons and the locked controls back to their idle state.
  virtual void putControlsBack() = 0;
};

}  // namespace swarodi
