// The label table window (ラベルテーブル): the five-column grid of labels
// with its context menu, and the buttons and options of labels. Modeless and
// on top; closing it only hides it.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "app/tool_window.h"

class LabelWindow : public ToolWindow {
  Q_OBJECT
 public:
  LabelWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  // Shows the table and the options as the session holds them.
  void refresh() override;

  void onMoveChosen();    // このラベルを移動します
  void onDeleteChosen();  // このラベルを削除します

  QTableWidget* grid;
  QAction *moveAction, *deleteAction;
  QPushButton *placeButton, *showButton, *hideButton, *clearButton, *saveButton, *readButton, *reReadButton,
      *closeButton, *colourButton;
  QButtonGroup* sizeGroup;  // 文字サイズ
  QCheckBox *fixedBox, *whiteBackBox, *appendBox;
  QSpinBox* defaultSize;  // 既定文字サイズ
  QLabel* colourSwatch;   // 文字色
  QLabel* statusLabel;

 private:
  void editTextCell();
};
