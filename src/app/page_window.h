// The print layout window (印刷レイアウト): the paper, its orientation, the
// margins, the title and the resolution of a picture, a picture of the page
// as it will print, and 保存…, which writes it as PDF or a picture. The
// document keeps the choices.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/tool_window.h"

class PageWindow : public ToolWindow {
  Q_OBJECT
 public:
  PageWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  // Shows the page's picture as it opens.
  void showOrRaise() override;
  void refresh() override;

  QComboBox* paperCombo;                           // A4, A3, B4, B5
  QRadioButton *portraitButton, *landscapeButton;  // 縦, 横
  QSpinBox* marginSpin;                            // mm
  QLineEdit* titleEdit;
  QComboBox* dpiCombo;  // for a page saved as a picture
  QLabel* preview;
  QPushButton *saveButton, *closeButton;
  QLabel* statusLabel;

 private:
  void build();
  void connectControls();
  std::string status_;
};
