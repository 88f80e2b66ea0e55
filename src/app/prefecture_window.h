// The prefecture settings window (県別設定): the 47 prefectures to highlight,
// the two colour groups, 県域のみ, and OK, 閉じる, リセット, ペイント and
// ラベル. Modeless and on top; its boxes keep their state between showings.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <array>
#include <functional>

#include "engine/prefectures.h"
#include "ports/ports.h"
#include "session/session.h"

class PrefectureWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PrefectureWindow(QWidget* parent = nullptr);
  void connectTo(kartix::Session& session, const kartix::Ports& ports);

  // Shown centred the first time; shown again, only raised.
  void showOrRaise();
  // Shows the session's state in the controls.
  void refresh();

  // Called after a handler changed what the main window shows.
  std::function<void()> mapChanged;
  // ペイント and ラベル open the main window's painting and label table.
  std::function<void()> paintRequested;
  std::function<void()> labelsRequested;

  void onOkClicked();
  void onCloseClicked();
  void onResetClicked();
  void onAreaOnlyClicked(bool checked);

  std::array<QCheckBox*, kartix::kPrefectureCount> prefectureBoxes{};
  QButtonGroup* fillGroup;    // ハイライト
  QButtonGroup* borderGroup;  // 都府県界
  QCheckBox* areaOnlyBox;     // 県域のみ
  QPushButton *okButton, *closeButton, *resetButton, *paintButton, *labelButton;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { onCloseClicked(); }  // Esc

 private:
  kartix::Session* session_ = nullptr;
  const kartix::Ports* ports_ = nullptr;
  bool shown_before_ = false;
};
