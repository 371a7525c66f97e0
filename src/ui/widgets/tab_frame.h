#pragma once
// The main window's tab control. Its controls are its own children, placed in
// its coordinates whatever tab they belong to, and shown only while their tab
// is current; so the anchored layout moves them with the tab control itself.
#include <QFrame>
#include <QHash>
#include <QPointer>

class QTabBar;

namespace qalamora {

class TabFrame : public QFrame {
  Q_OBJECT

 public:
  explicit TabFrame(QWidget* parent = nullptr);

  int addTab(const QString& caption);
  void setTabEnabled(int tab, bool enabled);
  bool isTabEnabled(int tab) const;
  int currentIndex() const;
  void setCurrentIndex(int tab);
  int count() const;
  QTabBar* tabBar() const { return bar_; }

  // Puts a child control on a tab.
  void place(QWidget* control, int tab);
  // Whether the control shows when its tab is current.
  void setControlShown(QWidget* control, bool shown);
  bool isControlShown(QWidget* control) const;

 signals:
  void currentChanged(int tab);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyVisibility();

  struct Placement {
    QPointer<QWidget> control;
    int tab = 0;
    bool shown = true;
  };
  QTabBar* bar_;
  QList<Placement> placements_;
};

}  // namespace qalamora
