/*
 * Shows the map constants in a fixed-size tool dialog that stays on top, as rows of caption and
 * value. Captions come once from a default MapConstants, and refresh later fills only the value
 * labels, using the same row index. Closing goes through closeEvent, which reports to the optional
 * closed callback.
 */
#include "app/map_constants_window.h"

#include <QCloseEvent>

MapConstantsWindow::MapConstantsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　地図定数");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const kartix::MapConstants captions;
  constexpr int kRow = 20;
  // Rows are 20 px tall and start at y 12. The close button sits 38 px above the bottom edge,
  // which leaves an 18 px gap below the last row whatever the count.
  setFixedSize(230, 24 + kartix::kConstantCount * kRow + 44);
  for (int i = 0; i < kartix::kConstantCount; ++i) {
    auto* caption = new QLabel(
        QString::fromUtf8(captions.Rows()[i].caption.data(), static_cast<int>(captions.Rows()[i].caption.size())),
        this);
    caption->setGeometry(12, 12 + i * kRow, 80, kRow);
    values[i] = new QLabel(this);
    values[i]->setGeometry(96, 12 + i * kRow, 122, kRow);
    values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  closeButton = new QPushButton("閉じる", this);
  closeButton->setGeometry(75, height() - 38, 80, 28);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void MapConstantsWindow::refresh(const kartix::MapConstants& constants) {
  // Rows() must hold at least kConstantCount entries, because the index runs that far.
  for (int i = 0; i < kartix::kConstantCount; ++i) values[i]->setText(QString::fromStdString(constants.Rows()[i].text));
}

void MapConstantsWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (closed) closed();
}
