#include "editing/ui/ProgressWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace swarodi {

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("frmProgress");
  setWindowTitle("Practice Progress");
  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName("grdProgress");
  table_->setHorizontalHeaderLabels({"Lesson or file", "Highest tempo", "Speeds", "Last practised"});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  auto* note = new QLabel("The highest tempo is that of the fastest repeat played to its end, in per cent of the "
                          "piece's tempo.",
                          this);
  note->setObjectName("lblProgressNote");
  note->setWordWrap(true);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(note);
  layout->addLayout(buttons);
  resize(640, 360);
}

void ProgressWindow::showLog(const PracticeLog& log) {
  const std::vector<PracticeRecord> records = log.records();
  table_->setRowCount(static_cast<int>(records.size()));
  for (int row = 0; row < static_cast<int>(records.size()); ++row) {
    const PracticeRecord& record = records[static_cast<size_t>(row)];
    QString speeds;
    for (const int speed : record.speeds) speeds += (speeds.isEmpty() ? "" : " ") + QString::number(speed);
    const QString tempo =
        record.highestPercent > 0 ? QString::fromStdString(percentText(record.highestPercent)) + " %" : QString("-");
    const QString cells[] = {QString::fromStdString(record.name), tempo, speeds, QString::fromStdString(record.date)};
    for (int column = 0; column < 4; ++column) table_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace swarodi
