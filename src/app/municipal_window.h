// The municipal window (市区町村): a prefecture's municipalities with their
// boxes, a search over the names, the boundary layer (市区町村界, its pen and
// colour, the lines between wards), 区を表示 / 市でまとめる, 県域のみ, and
// 地図で選ぶ (市区町村選択), which lets a press on the map choose the
// municipality under it. Every change shows on the map at once.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "app/tool_window.h"
#include "painting/municipal_settings.h"

class MunicipalWindow : public ToolWindow {
  Q_OBJECT
 public:
  MunicipalWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  // Reads the municipal map the first time it opens.
  void showOrRaise() override;
  void refresh() override;

  QComboBox* prefectureCombo;  // 全国, then the 47 prefectures
  QLineEdit* searchEdit;
  QListWidget* municipalityList;  // a box per municipality (or city)
  QCheckBox *bordersBox, *dottedBox, *areaOnlyBox;
  QRadioButton *wardsButton, *citiesButton;  // 区を表示, 市でまとめる
  QComboBox* wardLinesCombo;                 // 区界: そのまま, 薄く, 描かない
  QLabel* borderSwatch;
  QPushButton *borderColourButton, *pickButton, *clearButton, *closeButton;
  QLabel* statusLabel;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void build();
  void connectControls();
  std::vector<kartix::MunicipalRow> rows_;  // as the list shows them
};
