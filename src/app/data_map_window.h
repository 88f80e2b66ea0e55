// The data-map window (統計地図): a table read from a file or pasted, its
// key and value columns, the areas it matched and its faults, and the
// classes, colours and legend of the map. Modeless and on top; closing it
// only hides it, and the map keeps its data map.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/tool_window.h"

class DataMapWindow : public ToolWindow {
  Q_OBJECT
 public:
  DataMapWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  void refresh() override;

  QPushButton *openButton, *pasteButton, *noDataButton, *clearButton, *closeButton;
  QLabel* sourceLabel;
  QComboBox *keyCombo, *valueCombo;  // 地域の列, 値の列
  QLabel* areasCaption;
  QListWidget *areaList, *faultList;
  QComboBox *methodCombo, *paletteCombo, *legendCombo;
  QSpinBox* classesSpin;
  QLineEdit *breaksEdit, *titleEdit, *unitEdit;
  QCheckBox *reversedBox, *hatchBox, *countsBox, *shownBox;
  QLabel* noDataSwatch;
  QLabel* statusLabel;

 private:
  void build();
  void connectControls();
  void refreshTable();
  void refreshSettings();
};
