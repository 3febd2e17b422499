// Colouring a 28,000-character text from scratch, as opening a long file does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "bench/LongNotationText.h"
#include "editing/ui/NotationHighlighter.h"

namespace swarodi {
namespace {

void BM_HighlightLongText(benchmark::State& run) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench-ui";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  QTextDocument document(QString::fromLatin1(longNotationText()));
  NotationHighlighter highlighter(&document);
  for (auto _ : run) highlighter.rehighlight();
  run.counters["characters"] = document.characterCount();
}
BENCHMARK(BM_HighlightLongText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swarodi
