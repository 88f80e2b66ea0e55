// Small helpers that build the controls the windows share: a text at a
// place, a button with its hint, a colour swatch. Every text goes in as
// plain text, never as markup.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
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

// The combo's or list's items replaced only when they differ, so that a
// refresh neither scrolls the list back nor closes an open combo.
inline void ShowItems(QComboBox* combo, const QStringList& items) {
  QStringList now;
  for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
  if (now == items) return;
  const QSignalBlocker block(combo);
  combo->clear();
  combo->addItems(items);
}

inline void ShowItems(QListWidget* list, const QStringList& items) {
  QStringList now;
  for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
  if (now == items) return;
  list->clear();
  list->addItems(items);
}

inline void ShowText(QLineEdit* edit, const std::string& text) {
  if (edit->text() != Q(text)) edit->setText(Q(text));
}

inline void ShowIndex(QComboBox* combo, int index) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
}

inline QLineEdit* Edit(QWidget* parent, QRect at) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(at);
  return e;
}

inline QComboBox* Combo(QWidget* parent, QRect at) {
  auto* c = new QComboBox(parent);
  c->setGeometry(at);
  return c;
}

inline QCheckBox* Check(QWidget* parent, const QString& caption, QRect at) {
  auto* b = new QCheckBox(caption, parent);
  b->setGeometry(at);
  return b;
}

}  // namespace widgets
