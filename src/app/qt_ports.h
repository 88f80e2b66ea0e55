// The ports implemented with Qt: message boxes, the colour dialog, the
// clipboard, the desktop's default handler and the progress window.
#pragma once

#include <QWidget>

#include "ports/ports.h"

class ProgressWindow;

namespace kartix {

// While a window's handler runs, the messages it raises are centred on that
// window rather than on whichever window is active.
class DialogOwnerScope {
 public:
  explicit DialogOwnerScope(QWidget* owner);
  ~DialogOwnerScope();
  DialogOwnerScope(const DialogOwnerScope&) = delete;
  DialogOwnerScope& operator=(const DialogOwnerScope&) = delete;
  static QWidget* Current();

 private:
  QWidget* previous_;
};

class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}
  Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
  std::optional<Colour> ChooseColour(Colour start) override;
  std::optional<std::string> ChooseSaveFile(const std::string& filter, const std::string& folder,
                                            bool add_extension) override;
  std::optional<std::string> ChooseOpenFile(const std::string& filter, const std::string& folder) override;

 private:
  QWidget* Owner() const;
  QWidget* parent_;
};

class QtClipboard : public Clipboard {
 public:
  bool PutPicture(ImageView picture) override;
  void Clear() override;
  std::string Text() override;
};

class QtShell : public Shell {
 public:
  bool Open(const std::string& path_or_address) override;
};

class QtBusyCursor : public BusyCursor {
 public:
  void Begin() override;
  void End() override;
};

class QtProgress : public Progress {
 public:
  explicit QtProgress(ProgressWindow& window) : window_(window) {}
  void Show(const std::string& text) override;
  void Hide() override;

 private:
  ProgressWindow& window_;
};

}  // namespace kartix
