#include "ui/main_window/quran_layout.h"

#include <QWidget>
#include <optional>

#include "ui/layout/anchor_object_list.h"
#include "ui/layout/twips.h"

namespace qalamora {
namespace {

struct Design {
  const char* name;
  int left, top, width, height;  // twips, in the control's container
};

// Left: the navigation frame with the tab control (surah and juz trees with the
// go-to controls; the book tree; the lookup box, result tree and its buttons;
// history). Right: the verse frame with the verse view, or the bab tree and the
// hadith view. Below it: the navigation label, the verse buttons and the
// progress display. The word index lies over the verse frame: the verse list,
// and on the right the group list above the word list.
constexpr Design kDesign[] = {
    {"Frame1", 60, 60, 3135, 8280},          {"SSTab1", 75, 75, 2985, 8130},
    {"TreeView1", 180, 420, 2625, 6300},     {"TreeView5", 180, 420, 2625, 6300},
    {"Label5", 180, 6795, 2625, 285},        {"Label2", 180, 7185, 600, 285},
    {"Combo1", 780, 7140, 2025, 345},        {"Label3", 180, 7575, 600, 285},
    {"Text1", 780, 7530, 900, 345},          {"Command1", 1800, 7515, 1005, 375},
    {"List2", 180, 420, 2625, 7530},         {"Frame2", 3255, 60, 9885, 7740},
    {"WebBrowser1", 90, 330, 9705, 7320},    {"Label1", 3255, 7980, 4065, 285},
    {"Command2", 7380, 7905, 960, 390},      {"Command3", 8340, 7905, 960, 390},
    {"Command4", 9300, 7905, 960, 390},      {"Command5", 10260, 7905, 960, 390},
    {"Command6", 11220, 7905, 960, 390},     {"Command7", 12180, 7905, 960, 390},
    {"ProgressBar1", 3255, 7950, 1500, 315}, {"Label8", 4815, 7980, 2505, 285},
    {"TreeView3", 180, 420, 2625, 7530},     {"TreeView4", 90, 330, 2445, 7320},
    {"wowCHadith", 2580, 330, 7215, 7320},   {"Frame8", 3255, 60, 9885, 7740},
    {"WOW2Ctl2", 90, 330, 6450, 7320},       {"Frame5", 6630, 240, 3165, 7410},
    {"Combo2", 90, 300, 2985, 345},          {"WOW2Ctl1", 90, 720, 2985, 6600},
    {"txtLookup", 180, 420, 1905, 345},      {"Command8", 2130, 405, 675, 375},
    {"TreeView2", 180, 840, 2625, 6585},     {"Command9", 180, 7515, 1275, 375},
    {"Command10", 1530, 7515, 1275, 375},
};

struct Row {
  const char* name;
  int horizontal, vertical;
  std::optional<int> minimumWidth, maximumWidth;  // twips
};

constexpr int kMove = Anchor::kMove, kStretch = Anchor::kStretch, kNone = Anchor::kNone;

// In this order: a frame is laid out before the controls inside it.
const Row kAnchors[] = {
    {"Frame1", kStretch, kStretch, 3135, 3135},
    {"Frame2", kStretch, kStretch, {}, {}},
    {"WebBrowser1", kStretch, kStretch, 1755, {}},
    {"SSTab1", kStretch, kStretch, 2985, 2985},
    {"TreeView1", kStretch, kStretch, 2625, 2625},
    {"TreeView5", kStretch, kStretch, 2625, 2625},
    {"Frame4", kStretch, kStretch, 2625, 2625},
    {"TreeView2", kStretch, kStretch, 2625, 2625},
    {"wowHadith", kStretch, kStretch, 1755, {}},
    {"wowCHadith", kStretch, kStretch, 1755, {}},
    {"TreeView4", kStretch, kStretch, 2445, 2445},
    {"Command9", kNone, kMove, {}, {}},
    {"Command10", kNone, kMove, {}, {}},
    {"TreeView3", kStretch, kStretch, 2625, 2625},
    {"List2", kStretch, kStretch, 2625, 2625},
    {"ProgressBar1", kStretch, kMove, {}, {}},
    {"Label8", kMove, kMove, {}, {}},
    {"Combo1", kNone, kMove, {}, {}},
    {"Text1", kNone, kMove, {}, {}},
    {"Label2", kNone, kMove, {}, {}},
    {"Label3", kNone, kMove, {}, {}},
    {"Label1", kStretch, kMove, {}, {}},
    {"Command1", kNone, kMove, {}, {}},
    {"ChkGotoSingle", kNone, kMove, {}, {}},
    {"Label5", kNone, kMove, {}, {}},
    {"Label4", kMove, kMove, {}, {}},
    {"Command2", kMove, kMove, {}, {}},
    {"Command3", kMove, kMove, {}, {}},
    {"Command4", kMove, kMove, {}, {}},
    {"Command5", kMove, kMove, {}, {}},
    {"Command6", kMove, kMove, {}, {}},
    {"Command7", kMove, kMove, {}, {}},
    {"Frame8", kStretch, kStretch, {}, {}},
    {"Frame5", kMove, kStretch, {}, {}},
    {"WOW2Ctl2", kStretch, kStretch, {}, {}},
    {"WOW2Ctl1", kNone, kStretch, {}, {}},
};

QWidget* Named(QWidget* client, const char* name) {
  return client->findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

void PlaceDesignGeometry(QWidget* client, double dpi) {
  const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
  for (const Design& d : kDesign)
    if (QWidget* control = Named(client, d.name))
      control->setGeometry(px(d.left), px(d.top), px(d.width), px(d.height));
}

void RegisterQuranAnchors(AnchorObjectList& list, QWidget* client, double dpi) {
  for (const Row& row : kAnchors) {
    QWidget* control = Named(client, row.name);
    if (!control) continue;
    AnchorObject& item = list.Item(control);
    item.SetAnchors(row.horizontal, row.vertical);
    if (row.minimumWidth) item.X().minimum = TwipsToPixels(*row.minimumWidth, dpi);
    if (row.maximumWidth) item.X().maximum = TwipsToPixels(*row.maximumWidth, dpi);
  }
  list.Form(client);
}

}  // namespace qalamora
