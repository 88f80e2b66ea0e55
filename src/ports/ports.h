// What the core asks of the desktop: questions and messages, the colour
// dialog, the clipboard, the desktop's default handler and a progress
// window. The windows implement these with Qt; tests with a script.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/colour.h"
#include "engine/image_view.h"

namespace kartix {

// The caption of the messages that belong to no one window.
inline constexpr const char* kProgramCaption = "白地図 Kartix";

// kSaveDiscardCancel: 保存する (kYes), 保存しない (kNo), キャンセル.
enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel, kSaveDiscardCancel };
enum class Answer { kOk, kCancel, kYes, kNo };
enum class Icon { kQuestion, kExclamation, kInformation };

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  virtual Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) = 0;
  // An OK box with an exclamation icon, for refusals and failures.
  void Refuse(const std::string& text, const std::string& caption) {
    Ask(text, caption, Buttons::kOk, Icon::kExclamation);
  }
  // The colour dialog, opening on `start`; nullopt when cancelled.
  virtual std::optional<Colour> ChooseColour(Colour start) = 0;
  // The save dialog: a filter such as "NPGﾌｧｲﾙ(*.png)|*.png|すべて(*.*)|*.*",
  // the folder it opens in; it asks before overwriting. With add_extension a
  // name typed without one gets the filter's. nullopt when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& filter, const std::string& folder,
                                                    bool add_extension) = 0;
  // The open dialog, for an existing file. nullopt when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& filter, const std::string& folder) = 0;

  // Called before every question and dialog, so that the windows show the
  // state the question is about (a status line, a window just opened)
  // while the user reads it.
  std::function<void()> before_question;

 protected:
  void ShowStateFirst() {
    if (before_question) before_question();
  }
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the picture could not be put there (no memory for it).
  virtual bool PutPicture(ImageView picture) = 0;
  virtual void Clear() = 0;
  // The text on the clipboard in UTF-8, as a spreadsheet puts copied cells
  // there; empty when it holds none.
  virtual std::string Text() = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file path or a web address with the desktop's default handler.
  virtual bool Open(const std::string& path_or_address) = 0;
};

class Progress {
 public:
  virtual ~Progress() = default;
  // Shows the window with the text and repaints it at once.
  virtual void Show(const std::string& text) = 0;
  virtual void Hide() = 0;
};

// The busy cursor, shown while the program works without a progress window.
class BusyCursor {
 public:
  virtual ~BusyCursor() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// The busy cursor for a scope, restored on every way out of it.
class BusyScope {
 public:
  explicit BusyScope(BusyCursor& cursor) : cursor_(cursor) { cursor_.Begin(); }
  ~BusyScope() { cursor_.End(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyCursor& cursor_;
};

// Every port, handed to the core's operations together.
struct Ports {
  UserDialogs& dialogs;
  Clipboard& clipboard;
  Shell& shell;
  Progress& progress;
  BusyCursor& busy;
};

}  // namespace kartix
