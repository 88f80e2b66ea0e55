// The program: the application object, its windows in creation order, the
// ports, and the error handler that reports an error and goes on.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <memory>

#include "app/Unit1.h"
#include "app/qt_ports.h"
#include "engine/map_state.h"

class KartixApplication : public QApplication {
 public:
  KartixApplication(int& argc, char** argv);
  ~KartixApplication() override;
  int Run();

  // An error escaping an event handler is shown in a message box; the
  // program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  kartix::MapState state;
  Windows windows;
  TForm1* form1 = nullptr;

 private:
  QTranslator qt_japanese_;
  std::unique_ptr<kartix::QtUserDialogs> dialogs_;
  kartix::QtClipboard clipboard_;
  kartix::QtShell shell_;
  std::unique_ptr<kartix::QtProgress> progress_;
  std::unique_ptr<kartix::Ports> ports_;
};
