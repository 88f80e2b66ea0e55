/*
 * Saves a map document as JSON text through an AtomicFile and reads one back, turning each failure
 * into a message that names the file. Writing serialises first, then opens, writes and commits.
 * Reading caps the size, refuses UTF-16, drops a UTF-8 byte-order mark and hands the rest to
 * ParseDocumentJson.
 */
#include "document/document_file.h"

#include <cerrno>
#include <cstdio>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "text/printable.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// The largest document: 10,000 labels of long texts and every other
// overlay at its limit stay well below this.
constexpr std::uintmax_t kLargestDocument = 64u << 20;

}  // namespace

std::string WriteDocumentFile(const std::filesystem::path& path, const MapDocument& document, float drawn_from_factor) {
  const std::string text = DocumentJson(document, drawn_from_factor);
  const auto failure = [&](const std::string& cause) {
    return "地図ファイル " + path.string() + " に保存できません（" + cause + "）";
  };
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return failure(error);
  // A short write or a stream error ends with errno's cause before Commit is reached.
  if (std::fwrite(text.data(), 1, text.size(), file.Stream()) != text.size() || std::ferror(file.Stream()))
    return failure(FailureCause(errno));
  if (!file.Commit(error)) return failure(error);
  return {};
}

DocumentParse ReadDocumentFile(const std::filesystem::path& path, DocumentContents& contents) {
  const auto refusal = [&](const std::string& why) {
    return "地図ファイル " + Printable(path.string()) + " を開けません（" + why + "）";
  };
  std::string text;
  // kLargestDocument is passed as the limit; any error ReadTextFile gives ends the read with no
  // contents.
  if (const std::string error = ReadTextFile(path, kLargestDocument, text); !error.empty()) return {refusal(error), ""};
  if (StartsAsUtf16(text)) return {refusal("UTF-16 で書かれています．UTF-8 で保存してください"), ""};
  // A byte-order mark, as some editors write UTF-8.
  std::string_view body = text;
  if (body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
  DocumentParse parse = ParseDocumentJson(body, contents);
  // Only an error is wrapped with the file's name; a warning passes through as the parser wrote
  // it.
  if (!parse.error.empty()) parse.error = refusal(parse.error);
  return parse;
}

}  // namespace kartix
