// The main map window. A thin window: each handler makes one call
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
#include "app/picture_button.h"
#include "app/picture_view.h"
#include "app/qt_ports.h"
#include "session/display_controls.h"
#include "session/navigation_state.h"
#include "session/session.h"

class UsageWindow;
class MessageWindow;
class StartDialog;
class AboutBox;
class ProgressWindow;
class MapConstantsWindow;
class PrefectureWindow;
class PaintWindow;
class LabelWindow;
class CircleWindow;
class DataMapWindow;
class MunicipalWindow;
class PageWindow;
class ToolWindow;

// The windows the main window shows, created after it.
struct Windows {
  StartDialog* start = nullptr;
  UsageWindow* usage = nullptr;
  MessageWindow* message = nullptr;
  AboutBox* about = nullptr;
  ProgressWindow* progress = nullptr;
  MapConstantsWindow* constants = nullptr;
  PrefectureWindow* prefectures = nullptr;
  PaintWindow* paint = nullptr;
  LabelWindow* labels = nullptr;
  CircleWindow* circles = nullptr;
  DataMapWindow* dataMap = nullptr;
  MunicipalWindow* municipal = nullptr;
  PageWindow* page = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(kartix::Session& session, QWidget* parent = nullptr);
  void connectTo(const kartix::Ports& ports, const Windows& windows);

  // Start from the start dialog: prepare, read the map data, draw and show.
  // After telling the user why: kChooseAgain when the chosen magnification
  // does not fit in memory, kCannotRun when the map data cannot be used.
  enum class Start { kShown, kChooseAgain, kCannotRun };
  Start start(int magnification_item, const std::filesystem::path& data_folder);
  // The exit questions; true when the program should end.
  bool askToExit();

  // Handlers: each makes one call on the core, then refreshes the controls.
  void onColourItemChosen(kartix::ColourGroup group, int item);
  void onOptionClicked(kartix::Option option, bool checked);
  void onMapSizeChosen(int item);
  void onReductionChosen(int reduction);
  void onConstantsBoxClicked(bool checked);
  void onExitClicked();
  void onAboutClicked();
  void onUsageClicked();
  void onReadmeClicked();
  void onHomePageClicked();
  // Navigation.
  void onSpinnerClicked(kartix::SpinnerControl spinner, int direction);
  bool onWheel(Qt::KeyboardModifiers modifiers, int delta);
  void onWholeAreaClicked();
  void onStandardRangeItem();
  void onWholeAreaItem();
  void onZoomStepChosen(int step);
  void onMoveStepChosen(int step);
  void onCentreClicked();
  void onPrefecturesClicked();  // 県別設定, 表示 → 県別ハイライト
  void onPaintClicked();        // ﾍﾟｲﾝﾄ, 編集 → ペイント, the prefecture window's ペイント
  void onLabelsClicked();       // ﾗﾍﾞﾙ, 編集 → ラベル, the prefecture window's ラベル
  void onCirclesClicked();      // 距離円, 表示 → 距離円（同心円）を描く
  void onDataMapClicked();      // 表示 → 統計地図…
  void onMunicipalClicked();    // 表示 → 市区町村…
  void onPageClicked();         // ファイル → 印刷レイアウト…
  // Range selection.
  void onRangeClicked();
  void onCancelRangeClicked();
  void onStepBackClicked();
  void onCopyCropClicked(bool checked);
  // The pointer on the map.
  void onMapPressed(int x, int y);
  void onMapMoved(int x, int y);
  void onMapReleased(int x, int y);
  void onMapDoubleClicked(int x, int y);
  // Output.
  void onCopyClicked();
  void onClearClipboardClicked();
  void onSaveClicked();
  void onFormatChosen(kartix::ImageFormat format);
  // Documents (ファイル).
  void onNewClicked();
  void onOpenClicked();
  void onSaveDocumentClicked();
  void onSaveDocumentAsClicked();
  void onRecentChosen(int index);
  // After the start: the work a crash left, else the document named on the
  // command line.
  void openAtStart(const std::filesystem::path& document);
  // Every minute: changes not saved, kept against a crash.
  void keepForRecovery();

  // Shows the core's state in every control.
  void refresh();

  // Top left.
  PictureView* thumbnail;  // a click shows the version box
  // Navigation.
  ArrowPair *eastWestSpinner, *northSouthSpinner, *zoomSpinner;
  QLabel* widthLabel;         // the view width in map units
  QPushButton* centreButton;  // ＋
  QCheckBox* constantsBox;    // 地図定数
  // Range selection, on its lime-green panel.
  QPushButton* stepBackButton;     // 戻す
  QCheckBox* copyCropBox;          // ｺﾋﾟｰ
  PictureButton* rangeButton;      // 範囲指定, yellow while armed
  QPushButton* cancelRangeButton;  // ｷｬﾝｾﾙ
  QPushButton* wholeAreaButton;    // 全域 / 標準範囲
  QPushButton* prefecturesButton;  // 県別設定
  QPushButton* paintButton;        // ﾍﾟｲﾝﾄ
  QPushButton* labelsButton;       // ﾗﾍﾞﾙ
  QPushButton* circlesButton;      // 距離円
  // Options, by kartix::Option; the last option is a menu item.
  std::array<QCheckBox*, 10> optionBoxes{};
  QCheckBox *bordersBox, *dottedBox, *lakesBox, *centreMarkBox, *smallIslandsBox, *fourIslandsBox, *graticuleBox,
      *oneDegreeBox, *scaleBarBox;
  std::array<QButtonGroup*, 4> colourGroups{};  // by kartix::ColourGroup
  QGroupBox* mapSizeBox;
  QButtonGroup* mapSizeGroup;
  // Readouts.
  QLabel *longitudeLabel, *latitudeLabel, *mapXLabel, *mapYLabel, *distanceLabel;
  QLabel* sideLengthLabel;  // 辺長
  // Bottom.
  QPushButton *exitButton, *copyButton, *saveButton;
  // The map.
  QScrollArea* mapScroll;
  PictureView* mapPicture;
  // Menus.
  QAction *newItem, *openItem, *saveDocumentItem, *saveDocumentAsItem;
  std::array<QAction*, 5> recentItems{};  // the latest documents
  QAction *exitItem, *copyItem, *clearClipboardItem, *paintItem, *labelsItem, *prefecturesItem, *standardRangeItem,
      *wholeAreaItem, *circlesItem, *dataMapItem, *municipalItem, *pageItem, *dataCreditItem;
  QAction *usageItem, *readmeItem, *homePageItem, *aboutItem;
  std::array<QAction*, 5> formatItems{};     // by kartix::ImageFormat
  std::array<QAction*, 3> zoomStepItems{};   // by kartix::kZoomSteps
  std::array<QAction*, 3> moveStepItems{};   // by kartix::kMoveSteps
  std::array<QAction*, 3> reductionItems{};  // by kartix::kReductions

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls(QWidget* client);
  void buildMenus();
  void exitIfConfirmed();
  void showZoomMessage(const std::string& message);
  void refreshReadouts();
  void refreshDocument();  // the title and the latest documents
  // The folder of the user's settings, where the latest documents are
  // listed and changes not saved are kept.
  std::filesystem::path settingsFolder() const;
  void rememberRecent();
  void applyScroll();
  // The picture is hidden while copying and saving, and shown again on
  // every path out.
  void withPictureHidden(const std::function<void()>& work);
  std::array<ToolWindow*, 7> toolWindows() const;
  QPoint placeToolWindow(const QWidget* window) const;
  // A label the last redraw could not draw, told once the action is over.
  void tellLabelFault();
  bool fault_told_later_ = false;
  bool recent_loaded_ = false;

  kartix::Session& session_;
  const kartix::Ports* ports_ = nullptr;
  Windows windows_;
  std::filesystem::path startup_folder_;
  QPixmap emblem_;
};
