#pragma once
// The whole window without widgets: every view kept as plain values, for the command line and
// the tests.
#include <string>

#include "documents/DocumentHost.h"
#include "program/SaveWavHost.h"
#include "sound/PlayHost.h"

namespace swarodi {

class HeadlessWindow : public HeadlessPlayHost, public DocumentHost, public SaveWavHost, public HeadlessNotices {
 public:
  explicit HeadlessWindow(std::string tempo = "32") : HeadlessPlayHost(std::move(tempo)) {}
};

}  // namespace swarodi
