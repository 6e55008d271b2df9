#pragma once

#include <QComboBox>

namespace platform {

// A drop-down list as wide as a number of characters and an icon, whatever it lists (a long
// entry must not widen the form it sits on); the open list shows entries in full. This is what
// Qt's AdjustToMinimumContentsLengthWithIcon gives, without building the popup of every list
// at once as that policy does: most lists are never opened.
class CharacterWidthComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CharacterWidthComboBox(QWidget* parent = nullptr, int characters = 8);

    void setWidthInCharacters(int characters);
    // As wide as `sample` in the list's font, in place of a number of characters: room for the
    // widest entry of a known form (an 8.3 file name, say).
    void setWidthForText(const QString& sample);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    int m_characters;
    QString m_sample;
};

} // namespace platform
