#pragma once

#include "params/preset_authoring.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace core {
class Program;
}

namespace params {

// "Attribute Editor": authors one preset file of the dat folder at a time. Modal; it has no
// button that hides it, and closing it destroys it.
class MakeConfig : public QDialog {
    Q_OBJECT
  public:
    explicit MakeConfig(core::Program& program);

    QComboBox* Combo1;     // category
    QComboBox* Combo2;     // item of the category
    QPushButton* Command5; // "Load IT"
    QLineEdit* Text8;      // file
    QListWidget* List1;    // titles
    QListWidget* List2;    // define names
    QLineEdit* Text1;      // title
    QLineEdit* Text2;      // define name
    QLineEdit* Text3;      // minimum
    QLineEdit* Text4;      // default
    QLineEdit* Text5;      // maximum
    QLineEdit* Text6;      // last record index
    QLineEdit* Text7;      // index of the selected record
    QPushButton* Command1; // "Insert"
    QPushButton* Command3; // "Replace"
    QPushButton* Command4; // "Delete"
    QPushButton* Command2; // "Save"

    // Empties the lists and boxes and takes the file chosen in the two lists; with no item
    // chosen the previous file stays.
    void getfilenameandnumber();
    // Stores the working last index as the chosen file's record count.
    void updatecounter();

    void Command5_Click(); // Load IT
    void Command1_Click(); // Insert
    void Command3_Click(); // Replace
    void Command4_Click(); // Delete
    void Command2_Click(); // Save

    // The file being authored ("plyr1.dat"), its place in the preset order and its records.
    QString fileName() const { return m_fileName; }
    const AttributeTable& working() const { return m_table; }

    // The system beep; tests replace it.
    std::function<void()> beep;

  private:
    void categoryChosen();
    void recordSelected();
    std::optional<AttributeFields> fieldsFromBoxes();
    void clearEditBoxes();
    void refillLists();
    void warn(const QString& text);
    QString filePath() const;

    core::Program& m_program;
    AttributeTable m_table;
    QString m_fileName;
    int m_position = -1;
    bool m_loaded = false; // the chosen file was read, so Save has its content to write
};

} // namespace params
