#pragma once
// Colours the editor by the notation's own tokens: swaras by octave, marks by kind, comments and
// directives. Colours come from a palette that stays apart for the common colour-vision
// deficiencies, dark enough to read on the white editor; kinds that would still be close differ
// by background or weight as well.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <string>
#include <vector>

#include "notation/NotationTokens.h"

namespace swarodi {

class NotationHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit NotationHighlighter(QTextDocument* document);

  // The format a token kind is drawn with.
  static QTextCharFormat formatOf(TokenKind kind);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  std::array<QTextCharFormat, static_cast<size_t>(TokenKind::PhraseBreak) + 1> formats_;
  std::string line_;
  std::vector<NotationToken> tokens_;
};

}  // namespace swarodi
