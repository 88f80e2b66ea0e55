/*
 * Carries out the file menu's document commands: new, open, save and save as. Every command that
 * replaces the document first goes through SettleChanges, which may save through SaveDocument and
 * so through the save dialog. A replaced document passes through ShowDocument, which resets the
 * window states left by the old one; then RedrawMap runs, and only after it MarkDocumentSaved.
 * Every successful open or save records the path as the document's file and moves it to the front
 * of the list of latest documents.
 */
#include "file_menu/document_menu.h"

#include <algorithm>

#include "document/document_file.h"
#include "overlays/circles.h"
#include "overlays/data_map.h"
#include "overlays/labels.h"
#include "painting/municipal_settings.h"
#include "painting/painting.h"
#include "painting/prefecture_settings.h"
#include "session/display_controls.h"
#include "session/redraw.h"

namespace kartix {

namespace {

// Puts the path first among the latest documents. Any equal entry is removed first, so the path
// appears once. The list is then cut to kRecentDocuments (5): a new path added to a full list of
// five makes six, and the oldest is dropped.
void Remember(Session& s, const std::filesystem::path& path) {
  auto& recent = s.file.recent;
  recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
  recent.insert(recent.begin(), path);
  if (recent.size() > kRecentDocuments) recent.resize(kRecentDocuments);
}

// Writes with the latitude factor the picture was drawn from. Only a successful write makes the
// path the document's file, marks the document saved and remembers the path. On failure the user
// is told, and the old path and changed state stay.
bool WriteTo(Session& s, const Ports& ports, const std::filesystem::path& path) {
  if (const std::string error = WriteDocumentFile(path, s.doc, s.redraws.drawn_from_factor); !error.empty()) {
    ports.dialogs.Refuse(error, "地図の保存");
    return false;
  }
  s.file.path = path;
  MarkDocumentSaved(s);
  Remember(s, path);
  return true;
}

}  // namespace

bool SettleChanges(Session& s, const Ports& ports) {
  if (!DocumentChanged(s)) return true;
  switch (ports.dialogs.Ask("地図「" + DocumentName(s) + "」への変更を保存しますか？", "地図の保存",
                            Buttons::kSaveDiscardCancel, Icon::kQuestion)) {
    // Saving may itself open the save dialog; a cancelled dialog or a failed write returns false,
    // so the caller stops.
    case Answer::kYes:
      return SaveDocument(s, ports);
    case Answer::kNo:
      return true;
    // Cancel, or any answer other than yes or no, stops the caller.
    default:
      return false;
  }
}

void ShowDocument(Session& s) {
  ShowDocumentControls(s);
  ShowDocumentHighlights(s);
  ShowDocumentPaint(s);
  ShowDocumentLabels(s);
  ShowDocumentCircles(s);
  ShowDocumentDataMap(s);
  // The ranges shown before belong to the document that showed them.
  const bool copy_crop = s.range.copy_crop;
  s.range = RangeSelectionState();
  s.range.copy_crop = copy_crop;
  s.navigation.centre_mode = false;
  s.pointer.distance_drag = s.pointer.scale_bar_drag = false;
  SetMunicipalPicking(s, false);
  // 全域 offers what the document does not show.
  const ViewWindow& v = s.doc.view;
  // Compared on west, south and width only, since height always equals width. The standard range
  // (2800000, 4450000, 2100000) differs, so 全域 is offered next.
  s.navigation.whole_area_next =
      !(v.west == kWholeArea.west && v.south == kWholeArea.south && v.width == kWholeArea.width);
  s.constants.Set(Constant::kScaleBarX, std::to_string(s.doc.scale_bar.x));
  s.constants.Set(Constant::kScaleBarY, std::to_string(s.doc.scale_bar.y));
}

void NewDocument(Session& s, const Ports& ports) {
  if (!SettleChanges(s, ports)) return;
  ClearDocument(s.doc);
  s.file.path.clear();
  ShowDocument(s);
  // Twice, as at the start: the new map is the one the program starts with,
  // its latitude factor refined as far.
  RedrawMap(s);
  RedrawMap(s);
  MarkDocumentSaved(s);
}

void OpenDocument(Session& s, const Ports& ports) {
  if (!SettleChanges(s, ports)) return;
  // The folder of the document's file, or startup_folder for a document never saved.
  const std::filesystem::path folder = s.file.path.empty() ? s.startup_folder : s.file.path.parent_path();
  const auto path = ports.dialogs.ChooseOpenFile(kDocumentFilter, folder.string());
  // A cancelled dialog or an empty name does nothing. Changes were settled above, so settle is
  // false here.
  if (path && !path->empty()) OpenDocumentFile(s, ports, *path, false);
}

bool OpenDocumentFile(Session& s, const Ports& ports, std::filesystem::path path, bool settle) {
  if (settle && !SettleChanges(s, ports)) return false;
  DocumentContents contents;
  const DocumentParse read = ReadDocumentFile(path, contents);
  if (!read.error.empty()) {
    // A document that is gone leaves the latest ones: offered again, it
    // could only fail again.
    std::error_code gone;
    // A path is dropped only when it is known not to exist. An error while checking, such as no
    // permission, keeps it in the list.
    if (!std::filesystem::exists(path, gone) && !gone) {
      auto& recent = s.file.recent;
      recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    }
    ports.dialogs.Refuse(read.error, "地図を開く");
    return false;
  }
  // This is reached only once the whole file has been read without error, so a refused file
  // changes nothing.
  const Applied applied = ApplyContents(s.doc, contents);
  s.file.path = path;
  ShowDocument(s);
  RedrawMap(s);
  MarkDocumentSaved(s);
  Remember(s, path);
  if (applied.size_fitted) {
    // Not the file's size: a change the user should know of before saving.
    s.file.saved_text.clear();
    // The file's side, with 600 divided first: reduction 5 and factor 1 give 120; reduction 1 and
    // factor 2 give 1200. Each reduction (1, 2, 5) divides 600 exactly.
    const int side = kBaseSide / contents.reduction * contents.size_factor;
    ports.dialogs.Ask("この地図の大きさは " + std::to_string(side) + " ピクセルですが，最大倍率 ×" +
                          std::to_string(s.doc.size.max_magnification) + " で起動しているため " +
                          std::to_string(applied.side) + " ピクセルで開きました．",
                      "地図を開く", Buttons::kOk, Icon::kInformation);
  }
  // The reader's warning does not stop the opening and comes after any size notice.
  if (!read.warning.empty()) ports.dialogs.Ask(read.warning, "地図を開く", Buttons::kOk, Icon::kInformation);
  return true;
}

bool SaveDocument(Session& s, const Ports& ports) {
  if (s.file.path.empty()) return SaveDocumentAs(s, ports);
  return WriteTo(s, ports, s.file.path);
}

bool SaveDocumentAs(Session& s, const Ports& ports) {
  // The folder is chosen as in OpenDocument.
  const std::filesystem::path folder = s.file.path.empty() ? s.startup_folder : s.file.path.parent_path();
  const auto chosen = ports.dialogs.ChooseSaveFile(kDocumentFilter, folder.string(), true);
  if (!chosen || chosen->empty()) return false;
  std::filesystem::path path = *chosen;
  // kDocumentExtension is appended only to a name with no extension; a name given with another
  // extension keeps it.
  if (!path.has_extension()) path += kDocumentExtension;
  return WriteTo(s, ports, path);
}

}  // namespace kartix
