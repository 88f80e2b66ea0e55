// Small helpers that build the controls the windows share: a text at a
// place, a button with its hint, a colour swatch. Every text goes in as
// plain text, never as markup.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "engine/colour.h"

namespace widgets {

inline QColor ToQColor(kartix::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline kartix::Colour FromQColor(const QColor& c) {
  return static_cast<kartix::Colour>(c.red() | c.green() << 8 | c.blue() << 16);
}

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text at a place; pixel_size 0 keeps the window's font size.
inline QLabel* Text(QWidget* parent, const QString& text, QRect at, int pixel_size = 0, bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(at);
  if (pixel_size || bold) {
    QFont f = l->font();
    if (pixel_size) f.setPixelSize(pixel_size);
    f.setBold(bold);
    l->setFont(f);
  }
  return l;
}

// Return in a tool window's fields ends the edit; it presses no button but
// the window's own default one.
inline QPushButton* Button(QWidget* parent, const QString& caption, QRect at, const char* hint = nullptr) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  b->setGeometry(at);
  if (hint) b->setToolTip(hint);
  return b;
}

// A square filled with a colour, as the swatches beside the colour buttons.
inline QLabel* Swatch(QWidget* parent, QRect at) {
  auto* l = new QLabel(parent);
  l->setGeometry(at);
  l->setAutoFillBackground(true);
  return l;
}
inline void ShowColour(QLabel* swatch, kartix::Colour c) {
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  swatch->setPalette(p);
}

}  // namespace widgets
