/*
 * Builds a fixed-size tool window with one caption and value label per map constant. Refresh
 * writes a MapConstants' texts into the value labels. Closing runs OnClosed.
 */
#include "engine/Umapdata.h"

#include <QCloseEvent>

TMapData::TMapData(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　地図定数");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // A default MapConstants is made only to read its captions.
  const kartix::MapConstants captions;
  constexpr int kRow = 20;
  // A 24-pixel top, 20 pixels a row, and 44 pixels for the close button below.
  setFixedSize(230, 24 + kartix::kConstantCount * kRow + 44);
  for (int i = 0; i < kartix::kConstantCount; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(captions.Rows()[i].caption.data(),
                                                 static_cast<int>(captions.Rows()[i].caption.size())),
                               this);
    caption->setGeometry(12, 12 + i * kRow, 80, kRow);
    Values[i] = new QLabel(this);
    Values[i]->setGeometry(96, 12 + i * kRow, 122, kRow);
    Values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  Button1 = new QPushButton("閉じる", this);
  // Placed from the fixed height, 38 pixels above the bottom.
  Button1->setGeometry(75, height() - 38, 80, 28);
  connect(Button1, &QPushButton::clicked, this, &QDialog::close);
}

void TMapData::Refresh(const kartix::MapConstants& constants) {
  for (int i = 0; i < kartix::kConstantCount; ++i)
    Values[i]->setText(QString::fromStdString(constants.Rows()[i].text));
}

void TMapData::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // Runs after the base class's close handling, and only when a callback was set.
  if (OnClosed) OnClosed();
}
