// Work kept against a crash: while the document has changes not saved, the
// program writes it every minute into a recovery file in the user's own
// folder; the next start after a crash offers to restore it.
#pragma once

#include <filesystem>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// Writes the document into `folder` when it has changes not saved, and
// removes what is there when it has none. Returns "" or the failure.
std::string KeepForRecovery(const Session& session, const std::filesystem::path& folder);

// Nothing to restore any more: after a save, or a clean end.
void ForgetRecovery(const std::filesystem::path& folder);

// At the start: a document left in `folder` is offered. 復元 opens it with
// its changes not saved, under its own file's name; declined, it is
// removed. True when restored.
bool OfferRecovery(Session& session, const Ports& ports, const std::filesystem::path& folder);

}  // namespace kartix
