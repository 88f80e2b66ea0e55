// The ファイル menu's documents: 新規, 開く…, 上書き保存, 名前を付けて保存…,
// the latest documents, and the questions before changes not saved are
// lost.
#pragma once

#include <filesystem>
#include <string>

#include "ports/ports.h"
#include "session/document_changes.h"
#include "session/session.h"

namespace kartix {

inline constexpr std::size_t kRecentDocuments = 5;
inline constexpr const char* kDocumentFilter = "Kartix の地図 (*.kartix)|*.kartix|すべて (*.*)|*.*";

// Before changes are lost: 保存する saves (and goes on only when saved),
// 保存しない goes on, キャンセル stops. True to go on.
bool SettleChanges(Session& session, const Ports& ports);

// 新規: a new document over the same map data, after SettleChanges.
void NewDocument(Session& session, const Ports& ports);
// 開く…: the open dialog, after SettleChanges.
void OpenDocument(Session& session, const Ports& ports);
// A file named by the latest documents or the command line: read all or
// nothing; a refused file is told and nothing changes. Asks SettleChanges
// first when `settle`. True when opened. The path is taken by value: it may
// be one of the latest documents, which the opening reorders.
bool OpenDocumentFile(Session& session, const Ports& ports, std::filesystem::path path, bool settle = true);
// 上書き保存: into the document's file, or as 名前を付けて保存 when it has
// none. True when saved.
bool SaveDocument(Session& session, const Ports& ports);
bool SaveDocumentAs(Session& session, const Ports& ports);

// The window states that show the document, after it was replaced.
void ShowDocument(Session& session);

}  // namespace kartix
