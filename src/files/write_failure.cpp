/*
 * Turns an errno value into the cause told to the user. Related codes share one message: EPERM
 * with EACCES, EDQUOT with ENOSPC, and ENOTDIR with ENOENT.
 */
#include "files/write_failure.h"

#include <cerrno>
#include <cstring>

namespace kartix {

std::string FailureCause(int errno_value) {
  switch (errno_value) {
    case EACCES:
    case EPERM:
      return "書き込みの権限がありません";
    case EROFS:
      return "読み取り専用の場所です";
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空きがありません";
    case ENOENT:
    case ENOTDIR:
      return "保存先のフォルダがありません";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    case ELOOP:
      return "リンクが循環しています";
    default:
      return std::strerror(errno_value);
  }
}

}  // namespace kartix
