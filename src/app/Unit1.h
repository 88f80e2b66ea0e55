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
#include <functional>

#include "app/arrow_pair.h"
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
  // Navigation.
  void UpDownClick(int spinner, int direction);  // UpDown1Click, UpDown2Click, UpDown5Click
  bool FormMouseWheel(Qt::KeyboardModifiers modifiers, int delta);
  void Button3Click();
  void N3Click();
  void N4Click();
  void ZoomStepClick(int step);  // NSmallClick, NStdClick, NLargeClick
  void MoveStepClick(int step);  // DSmallestClick, DSmallerClick, DStandClick
  void BtnCenterClick();
  // The pointer on the map.
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(int x, int y);
  void Image1DblClick();
  // Output.
  void CopyClick();
  void ClipboardClearClick();
  void SaveClick();
  void FormatClick(kartix::ImageFormat format);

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
  ArrowPair *UpDown1, *UpDown2, *UpDown5;
  QPushButton* BtnCenter;  // ＋
  QPushButton* Button3;    // 全域 / 標準範囲
  QLabel *Label26, *Label25, *Label29, *Label30, *Label24;  // readouts
  QLabel* Label33;  // 辺長
  QPushButton *BtnCopy, *BtnSave;
  QPushButton* Button2;  // 終了
  QScrollArea* ScrollBox1;
  PictureView* Image1;
  QAction* RegNo;  // 出典表示
  std::array<QAction*, 3> ReductionItems{};
  QAction *Exit1, *Tutorial1, *readmehtm1, *N8, *N1;
  QAction *N3, *N4, *Copy1, *ClipboardClear1;
  std::array<QAction*, 3> ZoomSteps{};   // NSmall, NStd, NLarge
  std::array<QAction*, 3> MoveSteps{};   // DSmallest, DSmaller, DStand
  std::array<QAction*, 3> Formats{};     // PNG, JPEG, BMP

 protected:
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(QWidget* client);
  void BuildMenus();
  void ExitIfConfirmed();
  void ShowZoomMessage(const std::string& message);
  void RefreshReadouts();
  void ApplyScroll();
  // The picture is hidden while copying and saving, and shown again on
  // every path out.
  void WithPictureHidden(const std::function<void()>& work);
  std::filesystem::path HelpPage() const;

  kartix::MapState& state_;
  const kartix::Ports* ports_ = nullptr;
  Windows windows_;
  std::filesystem::path startup_folder_;
  QPixmap emblem_;
};
