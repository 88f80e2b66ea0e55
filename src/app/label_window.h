// The label table window (ラベルテーブル): the five-column grid of labels
// with its context menu, and the buttons and options of labels. Modeless and
// on top; closing it only hides it.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>

#include "ports/ports.h"
#include "session/session.h"

class LabelWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LabelWindow(QWidget* parent = nullptr);
  void connectTo(kartix::Session& session, const kartix::Ports& ports);
  void showOrRaise();
  // Shows the table and the options as the session holds them.
  void refresh();

  // Called after a handler changed what the other windows show.
  std::function<void()> mapChanged;

  void onMoveChosen();    // このラベルを移動します
  void onDeleteChosen();  // このラベルを削除します

  QTableWidget* grid;
  QAction *moveAction, *deleteAction;
  QPushButton *placeButton, *showButton, *hideButton, *clearButton, *saveButton, *readButton, *reReadButton,
      *closeButton, *colourButton;
  QButtonGroup* sizeGroup;  // 文字サイズ
  QCheckBox *fixedBox, *whiteBackBox, *appendBox;
  QSpinBox* defaultSize;    // 既定文字サイズ
  QLabel* colourSwatch;     // 文字色
  QLabel* statusLabel;

 private:
  void act(const std::function<void()>& action);
  kartix::Session* session_ = nullptr;
  const kartix::Ports* ports_ = nullptr;
  bool shown_before_ = false;
};
