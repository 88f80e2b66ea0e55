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
    ShowStateFirst();
    asked.push_back(text);
    if (buttons == Buttons::kOk || answers.empty()) return Answer::kOk;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> files;  // next file dialog results, save or open
  std::vector<std::string> filters;              // filters the file dialogs showed
  std::vector<std::string> folders;              // folders they opened in
  std::optional<std::string> ChooseSaveFile(const std::string& filter, const std::string& folder, bool) override {
    return NextFile(filter, folder);
  }
  std::optional<std::string> ChooseOpenFile(const std::string& filter, const std::string& folder) override {
    return NextFile(filter, folder);
  }
  std::optional<std::string> NextFile(const std::string& filter, const std::string& folder) {
    ShowStateFirst();
    filters.push_back(filter);
    folders.push_back(folder);
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
  std::optional<Colour> ChooseColour(Colour start) override {
    ShowStateFirst();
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
  bool fail = false;          // as when memory runs out
  bool PutPicture(ImageView picture) override {
    if (fail) return false;
    ++pictures;
    width = picture.width;
    height = picture.height;
    return true;
  }
  void Clear() override { ++clears; }
  std::string text;  // what a paste takes
  std::string Text() override { return text; }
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

class ScriptedCursor : public BusyCursor {
 public:
  int depth = 0, begins = 0;
  void Begin() override {
    ++depth;
    ++begins;
  }
  void End() override { --depth; }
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
  ScriptedCursor cursor;
  Ports ports{dialogs, clipboard, shell, progress, cursor};
};

}  // namespace kartix
