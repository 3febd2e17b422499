#pragma once
// One avartanam of the thaalam as a strip of cells, grouped by anga, each with what the hands
// do; the aksharam heard now is lit, and the count of avartanams stands at the right.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "thaalam/AngaGroups.h"

namespace swarodi {

class ThaalamStrip : public QWidget {
  Q_OBJECT
 public:
  explicit ThaalamStrip(QWidget* parent);

  void setCycle(const std::vector<int32_t>& beatCodes, const std::vector<AngaGroup>& groups);
  // aksharam -1 lights nothing; avartanam 0 shows no count.
  void setPosition(int aksharam, int avartanam);
  // A drill's repeat and tempo, before the count; empty shows none. False, showing none, when
  // the strip is too narrow for it beside readable cells.
  bool setDrillCaption(const QString& caption);
  const QString& drillCaption() const { return drillCaption_; }

  int litAksharam() const { return aksharam_; }
  int avartanam() const { return avartanam_; }
  const std::vector<int32_t>& beatCodes() const { return codes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Room at the right for the count and the drill's caption.
  int countWidth(const QString& caption) const;
  std::vector<int32_t> codes_;
  std::vector<AngaGroup> groups_;
  int aksharam_ = -1;
  int avartanam_ = 0;
  QString drillCaption_;
};

}  // namespace swarodi
