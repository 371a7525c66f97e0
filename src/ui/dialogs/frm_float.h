#pragma once
// The float dialog: the topic and description under which the current verse
// becomes a link master. Saving goes through the main window's FloatSave.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qalamora {

class frmFloat : public QDialog {
  Q_OBJECT

 public:
  // `floatSave` records the float and tells the reader; true when it was saved.
  using FloatSaver = std::function<bool(const QString& topic, const QString& desc)>;
  frmFloat(FloatSaver floatSave, QWidget* parent = nullptr);

  QLabel *Label1, *Label2;
  QLineEdit* txtTopic;
  QLineEdit* txtDesc;
  QPushButton* Command1;  // Float
  QPushButton* Command2;  // Cancel

  void Save();

 private:
  FloatSaver floatSave_;
};

}  // namespace qalamora
