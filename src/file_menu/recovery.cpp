/*
 * Keeps the document in a fixed pair of files inside a folder, so that a later start can restore
 * it. KeepForRecovery writes the document and its file name while there are unsaved changes, and
 * removes both files when there are none. ForgetRecovery removes both. OfferRecovery reads them
 * back and shows the document as changed, under the remembered file name.
 */
#include "file_menu/recovery.h"

#include <fstream>

#include "document/document_file.h"
#include "file_menu/document_menu.h"
#include "session/redraw.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// The document, and beside it the name of its own file (empty for a
// document never saved).
std::filesystem::path DocumentIn(const std::filesystem::path& folder) { return folder / "recovery.kartix"; }
std::filesystem::path NameIn(const std::filesystem::path& folder) { return folder / "recovery-file.txt"; }

}  // namespace

std::string KeepForRecovery(const Session& s, const std::filesystem::path& folder) {
  if (!DocumentChanged(s)) {
    ForgetRecovery(folder);
    return {};
  }
  std::error_code ec;
  // A folder that cannot be made is not reported here; it shows up as the write failure below.
  std::filesystem::create_directories(folder, ec);
  if (std::string error = WriteDocumentFile(DocumentIn(folder), s.doc, s.redraws.drawn_from_factor); !error.empty())
    return error;
  // The name is written only after the document was written whole. A document never saved leaves
  // this file empty.
  std::ofstream name(NameIn(folder), std::ios::binary | std::ios::trunc);
  name << s.file.path.string();
  return name ? std::string() : "復元用の名前を書けません";
}

void ForgetRecovery(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove(DocumentIn(folder), ec);
  std::filesystem::remove(NameIn(folder), ec);
}

bool OfferRecovery(Session& s, const Ports& ports, const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(DocumentIn(folder), ec)) return false;
  if (ports.dialogs.Ask("前回，保存されないまま終わった地図があります．復元しますか？", "地図の復元", Buttons::kYesNo,
                        Icon::kQuestion) != Answer::kYes) {
    // Declined work is removed, so the question is not asked again at the next start.
    ForgetRecovery(folder);
    return false;
  }
  DocumentContents contents;
  const DocumentParse read = ReadDocumentFile(DocumentIn(folder), contents);
  if (!read.error.empty()) {
    ports.dialogs.Refuse(read.error, "地図の復元");
    // A recovery file that cannot be read is removed too.
    ForgetRecovery(folder);
    return false;
  }
  std::string name;
  ReadTextFile(NameIn(folder), 1 << 16, name);
  ApplyContents(s.doc, contents);
  s.file.path = name;
  ShowDocument(s);
  RedrawMap(s);
  s.file.saved_text.clear();  // restored work is not saved work
  return true;
}

}  // namespace kartix
