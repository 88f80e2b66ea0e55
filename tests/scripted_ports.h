// Ports that follow a script instead of asking a person, and record what
// they were asked.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ports/ports.h"

namespace kartix {

class ScriptedDialogs : public UserDialogs {
 public:
  std::deque<Answer> answers;                 // next answers to questions
  std::deque<std::optional<Colour>> colours;  // next colour dialog results
  std::vector<std::string> asked;             // texts of the questions and messages
  std::vector<Colour> colour_starts;          // colours the dialog opened on

  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon) override {
    asked.push_back(text);
    if (buttons == Buttons::kOk || answers.empty()) return Answer::kOk;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> files;  // next save dialog results
  std::vector<std::string> filters;              // filters the save dialog showed
  std::optional<std::string> ChooseSaveFile(const std::string& filter, const std::string&) override {
    filters.push_back(filter);
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
  std::optional<Colour> ChooseColour(Colour start) override {
    colour_starts.push_back(start);
    if (colours.empty()) return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
  }
};

class ScriptedClipboard : public Clipboard {
 public:
  int pictures = 0, clears = 0;
  int width = 0, height = 0;  // of the last picture
  void PutPicture(ImageView picture) override {
    ++pictures;
    width = picture.width;
    height = picture.height;
  }
  void Clear() override { ++clears; }
};

class ScriptedShell : public Shell {
 public:
  bool succeed = true;
  std::vector<std::string> opened;
  bool Open(const std::string& what) override {
    opened.push_back(what);
    return succeed;
  }
};

class ScriptedProgress : public Progress {
 public:
  std::vector<std::string> shown;
  bool visible = false;
  void Show(const std::string& text) override {
    shown.push_back(text);
    visible = true;
  }
  void Hide() override { visible = false; }
};

// A full set of scripted ports.
struct ScriptedPorts {
  ScriptedDialogs dialogs;
  ScriptedClipboard clipboard;
  ScriptedShell shell;
  ScriptedProgress progress;
  Ports ports{dialogs, clipboard, shell, progress};
};

}  // namespace kartix
