#include "app/kartix_application.h"

#include <QLibraryInfo>
#include <QMessageBox>

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "engine/Umapdata.h"
#include "engine/data_folder.h"

// The pictures and the usage text, compiled into the ui library.
static void LoadResources() { Q_INIT_RESOURCE(kartix); }

KartixApplication::KartixApplication(int& argc, char** argv) : QApplication(argc, argv) {
  LoadResources();
  setApplicationName("Kartix 6.0");
  setApplicationDisplayName("Kartix 6.0");
  setQuitOnLastWindowClosed(false);  // the start dialog's closing ends the program
  // Qt's own buttons and dialogs in Japanese.
  if (qt_japanese_.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qt_japanese_);
  QFont font("IPAPGothic");
  font.setPointSize(9);
  setFont(font);

  windows.start = new TForm7;
  form1 = new TForm1(state);
  windows.usage = new TForm2;
  windows.message = new TForm3;
  windows.about = new TAboutBox(form1);
  windows.progress = new TProcess;
  windows.constants = new TMapData;

  dialogs_ = std::make_unique<kartix::QtUserDialogs>(form1);
  progress_ = std::make_unique<kartix::QtProgress>(*windows.progress);
  ports_ = std::make_unique<kartix::Ports>(kartix::Ports{*dialogs_, clipboard_, shell_, *progress_});
  form1->Connect(*ports_, windows);

  windows.start->OnStart = [this](int item) {
    if (!form1->Start(item, kartix::FindDataFolder())) {
      windows.start->close();  // the map data cannot be used: a clean exit
      return;
    }
    windows.start->hide();
  };
  windows.start->OnExit = [this] { return form1->ExitSequence(); };
}

KartixApplication::~KartixApplication() {
  delete windows.constants;
  delete windows.progress;
  delete windows.message;
  delete windows.usage;
  delete form1;  // owns the about box
  delete windows.start;
}

int KartixApplication::Run() {
  windows.start->show();
  return exec();
}

bool KartixApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    QMessageBox::warning(nullptr, "白地図 Kartix", QString::fromUtf8(e.what()));
  } catch (...) {
    QMessageBox::warning(nullptr, "白地図 Kartix", "予期しないエラーが発生しました");
  }
  return false;
}
