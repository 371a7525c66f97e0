#pragma once
// Verse groups: make, rename and delete a group, add the current verse to one
// or take a verse out, load one into the list and open its verses.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace qalamora {

class Prompter;
class VerseHost;

class frmGroup : public QDialog {
  Q_OBJECT

 public:
  frmGroup(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
           QWidget* parent = nullptr);

  QComboBox* Combo1;      // the groups, by name; data: the section
  QListWidget* List1;     // the loaded group's verses; data: the verse key
  QPushButton* Command1;  // New Group...
  QPushButton* Command2;  // Add Current Verse
  QPushButton* Command3;  // Load
  QPushButton* Command4;  // Close
  QPushButton* cmdRename;
  QPushButton* cmdDeleteGroup;
  QPushButton* cmdRemoveVerse;  // the list's chosen verse out of the group

  void FillGroups(const std::string& select = "");
  void NewGroup();
  void AddCurrentVerse();
  void LoadGroup();
  void RenameGroup();
  void DeleteGroup();
  void RemoveVerse();
  // Shows the verse of the row in the main window.
  void OpenVerse();

 private:
  std::string chosenSection() const;
  // A command on the chosen group; with none chosen the reader is told.
  bool GroupChosen();
  // The chosen group's verses into the list.
  void ShowVerses();

  ProgramFolder folder_;
  Prompter& prompter_;
  VerseHost& host_;
};

}  // namespace qalamora
