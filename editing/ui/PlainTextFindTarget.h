#pragma once
// A plain-text box as something Find searches: its text one byte per position, the match selected.
#include <QPlainTextEdit>

#include "editing/TextFind.h"

namespace swarodi {

// The box's text as Windows-1252 with "\n" line ends, aligned with its cursor positions.
std::string plainTextBytes(const QPlainTextEdit* box);

class PlainTextFindTarget : public FindTarget {
 public:
  explicit PlainTextFindTarget(QPlainTextEdit* box) : box_(box) {}
  std::string findableText() override { return plainTextBytes(box_); }
  void selectFound(int editorPos, int length) override;
  void askFindText(FindSettings& settings) override;

 private:
  QPlainTextEdit* box_;
};

}  // namespace swarodi
