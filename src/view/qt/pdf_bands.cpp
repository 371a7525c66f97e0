#include "view/qt/pdf_bands.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>
#include <vector>

namespace qalamora {
namespace {

using Rectangle = QPDFObjectHandle::Rectangle;

void Read(QPDF& pdf, const char* name, const QByteArray& bytes) {
  pdf.setSuppressWarnings(true);
  pdf.processMemoryFile(name, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The band page as a form of `into`, cut to the top `points` of the page.
QPDFObjectHandle BandForm(QPDF& into, QPDFPageObjectHelper band, double points) {
  QPDFObjectHandle form = band.getFormXObjectForPage();
  QPDFObjectHandle dict = form.getDict();
  const Rectangle box = dict.getKey("/BBox").getArrayAsRectangle();
  dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(Rectangle(
                               box.llx, std::max(box.lly, box.ury - points), box.urx, box.ury)));
  return into.copyForeignObject(form);
}

// A place given from the paper's top left, on a page whose origin is at the
// bottom left; the engine's page may differ from the paper by a rounding.
Rectangle OnPage(const QRectF& place, const QSizeF& paper, const Rectangle& media) {
  const double sx = (media.urx - media.llx) / paper.width();
  const double sy = (media.ury - media.lly) / paper.height();
  return Rectangle(media.llx + place.left() * sx, media.ury - place.bottom() * sy,
                   media.llx + place.right() * sx, media.ury - place.top() * sy);
}

void Stamp(QPDF& into, QPDFPageObjectHelper page, QPDFPageObjectHelper band, const QRectF& place,
           const QSizeF& paper) {
  if (place.height() <= 0) return;
  const QPDFObjectHandle form = BandForm(into, band, place.height());
  QPDFObjectHandle resources = page.getAttribute("/Resources", true);
  if (!resources.isDictionary()) {
    resources = QPDFObjectHandle::newDictionary();
    page.getObjectHandle().replaceKey("/Resources", resources);
  }
  if (!resources.getKey("/XObject").isDictionary())
    resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
  int suffix = 1;
  const std::string name = resources.getUniqueResourceName("/Fx", suffix);
  const std::string placing = page.placeFormXObject(
      form, name, OnPage(place, paper, page.getMediaBox().getArrayAsRectangle()), true, true, true);
  if (placing.empty()) return;
  resources.getKey("/XObject").replaceKey(name, form);
  // The body's own drawing is closed off first, so whatever state it leaves
  // cannot move or colour the band.
  page.addPageContents(into.newStream("q\n"), true);
  page.addPageContents(into.newStream("\nQ\n" + placing), false);
}

}  // namespace

QByteArray StampBands(const QByteArray& body, const QByteArray& bands, const BandPlaces& places) {
  try {
    // Both are kept until the output is written: copied band streams are read
    // from their source only then.
    QPDF out, stamps;
    Read(out, "body", body);
    if (!bands.isEmpty()) {
      Read(stamps, "bands", bands);
      const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(out).getAllPages();
      const std::vector<QPDFPageObjectHelper> strips = QPDFPageDocumentHelper(stamps).getAllPages();
      for (size_t i = 0; i < pages.size() && 2 * i + 1 < strips.size(); ++i) {
        Stamp(out, pages[i], strips[2 * i], places.header, places.paper);
        Stamp(out, pages[i], strips[2 * i + 1], places.footer, places.paper);
      }
    }
    QPDFWriter writer(out);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                      static_cast<qsizetype>(buffer->getSize()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qalamora
