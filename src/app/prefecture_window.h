// The prefecture settings window (県別設定): the 47 prefectures to highlight,
// the two colour groups, 県域のみ, and OK, 閉じる, リセット, ペイント and
// ラベル. Modeless and on top; its boxes keep their state between showings.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <functional>

#include "app/tool_window.h"
#include "engine/prefectures.h"

class PrefectureWindow : public ToolWindow {
  Q_OBJECT
 public:
  PrefectureWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  // As every tool window's, and takes the keyboard.
  void showOrRaise() override;
  void refresh() override;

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
};
