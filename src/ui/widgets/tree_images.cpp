/*
 * Maps the image names the core gives hadith tree nodes to 16-pixel pictures. Two are painted
 * here, and the rest come from the application style's standard folder and file icons.
 * TreeNodeIcon builds a QIcon from a normal picture and a selected one.
 */
#include "ui/widgets/tree_images.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "hadith/hadith_trees.h"

namespace qalamora {
namespace {

constexpr int kSide = 16;

// A closed book: a coloured cover with a darker spine and the page edges.
QPixmap BookImage() {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(3, 1, 11, 14, QColor(0x1F, 0x5F, 0x3F));
  p.fillRect(3, 1, 3, 14, QColor(0x10, 0x3A, 0x26));
  p.fillRect(12, 2, 2, 12, QColor(0xF2, 0xEE, 0xDC));
  p.fillRect(7, 5, 4, 1, QColor(0xD4, 0xAF, 0x37));
  return pixmap;
}

// A chapter: a page with a coloured heading band.
QPixmap BabImage() {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.setBrush(QColor(0xFF, 0xFF, 0xF4));
  p.drawRect(2, 1, 11, 13);
  p.fillRect(3, 2, 10, 3, QColor(0x2E, 0x7D, 0x5B));
  for (int y = 7; y <= 12; y += 2) p.fillRect(4, y, 8, 1, QColor(0x90, 0x90, 0x90));
  return pixmap;
}

// Names are compared in turn against the core's constants; any other name yields a null pixmap,
// which TreeNodeIcon takes as no image.
QPixmap Image(std::string_view name) {
  QStyle* style = QApplication::style();
  if (name == kBookIcon) return BookImage();
  if (name == kBabIcon) return BabImage();
  if (name == kKitabIcon) return style->standardIcon(QStyle::SP_DirClosedIcon).pixmap(kSide);
  if (name == kKitabOpenIcon) return style->standardIcon(QStyle::SP_DirOpenIcon).pixmap(kSide);
  if (name == kHadithIcon) return style->standardIcon(QStyle::SP_FileIcon).pixmap(kSide);
  return {};
}

}  // namespace

QIcon TreeNodeIcon(std::string_view image, std::string_view selected) {
  QIcon icon;
  const QPixmap normal = Image(image);
  // An unknown normal image gives an empty icon even when the selected name is known.
  if (normal.isNull()) return icon;
  icon.addPixmap(normal, QIcon::Normal);
  icon.addPixmap(selected.empty() ? normal : Image(selected), QIcon::Selected);
  return icon;
}

}  // namespace qalamora
