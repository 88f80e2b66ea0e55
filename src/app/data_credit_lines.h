// The data credit on the windows, in two lines split at "・".
#pragma once

#include <QString>

#include "render/data_credit.h"

inline QString DataCreditLine(int line) {
  const QString credit = QString::fromUtf8(kartix::kDataCredit.data(), static_cast<int>(kartix::kDataCredit.size()));
  const int split = credit.indexOf("・");
  return line == 0 ? credit.left(split) : credit.mid(split);
}
