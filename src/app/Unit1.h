// TForm1: the main map window. A thin window: each handler makes one call
// on the core and then shows the core's state again.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <array>
#include <filesystem>

#include "app/picture_view.h"
#include "app/qt_ports.h"
#include "engine/display_controls.h"
#include "engine/map_state.h"

class TForm2;
class TForm3;
class TForm7;
class TAboutBox;
class TProcess;
class TMapData;

// The windows the main window shows, created after it.
struct Windows {
  TForm7* start = nullptr;
  TForm2* usage = nullptr;
  TForm3* message = nullptr;
  TAboutBox* about = nullptr;
  TProcess* progress = nullptr;
  TMapData* constants = nullptr;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1(kartix::MapState& state, QWidget* parent = nullptr);
  void Connect(const kartix::Ports& ports, const Windows& windows);

  // Start from the start dialog: prepare, read the map data, draw and show.
  // False (after telling the user why) when the map data cannot be used.
  bool Start(int magnification_item, const std::filesystem::path& data_folder);
  // The exit questions; true when the program should end.
  bool ExitSequence();

  // Handlers.
  void RadioGroupClick(kartix::ColourGroup group, int item);
  void OptionClick(kartix::Option option, bool checked);
  void RGSizeClick(int item);
  void ReductionClick(int reduction);
  void CheckBox7Click(bool checked);
  void Button2Click() { ExitIfConfirmed(); }
  void Exit1Click() { ExitIfConfirmed(); }
  void Image2Click();
  void Tutorial1Click();
  void readmehtm1Click();
  void N8Click();
  void N1Click() { Image2Click(); }

  // Shows the core's state in every control.
  void Refresh();

  // Controls, named as the program names them.
  PictureView* Image2;  // thumbnail
  QLabel* Label10;      // width
  QCheckBox* CheckBox7; // 地図定数
  std::array<QCheckBox*, 10> OptionBoxes{};  // by kartix::Option; the last is unused (a menu item)
  QCheckBox *CheckBox1, *CheckBox4, *CheckBox2, *CheckBox3, *CheckBox5, *CheckBox6, *CBLine, *CBOneDeg, *CBScale;
  std::array<QButtonGroup*, 4> ColourGroups{};  // RadioGroup1 to RadioGroup4
  QGroupBox* RGSizeBox;
  QButtonGroup* RGSize;
  QLabel* Label33;  // 辺長
  QPushButton* Button2;  // 終了
  QScrollArea* ScrollBox1;
  PictureView* Image1;
  QAction* RegNo;  // 出典表示
  std::array<QAction*, 3> ReductionItems{};
  QAction *Exit1, *Tutorial1, *readmehtm1, *N8, *N1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls(QWidget* client);
  void BuildMenus();
  void ExitIfConfirmed();
  std::filesystem::path HelpPage() const;

  kartix::MapState& state_;
  const kartix::Ports* ports_ = nullptr;
  Windows windows_;
  std::filesystem::path startup_folder_;
  QPixmap emblem_;
};
