/*
 * Works out the size of a combo box from a fixed text width instead of its entries. Each setter
 * stores its value and calls updateGeometry(), which makes the layout ask sizeHint() again.
 */
#include "platform/gui/character_width_combo.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

namespace platform {

CharacterWidthComboBox::CharacterWidthComboBox(QWidget* parent, int characters)
    : QComboBox(parent), m_characters(characters) {}

void CharacterWidthComboBox::setWidthInCharacters(int characters) {
    if (characters == m_characters)
        return;
    m_characters = characters;
    updateGeometry();
}

void CharacterWidthComboBox::setWidthForText(const QString& sample) {
    if (sample == m_sample)
        return;
    m_sample = sample;
    updateGeometry();
}

QSize CharacterWidthComboBox::sizeHint() const {
    const QFontMetrics& fm = fontMetrics();
    const QSize icon = iconSize();
    // A sample wins over the count. With 8 characters and an X 9 pixels wide, the text gets 72.
    const int text = m_sample.isEmpty() ? m_characters * fm.horizontalAdvance(QLatin1Char('X'))
                                        : fm.horizontalAdvance(m_sample);
    const QSize contents(text + icon.width() + 4,
                         std::max({qCeil(QFontMetricsF(fm).height()), 14, icon.height()}) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

// Keeps a layout from squeezing the list below its preferred width.
QSize CharacterWidthComboBox::minimumSizeHint() const {
    return sizeHint();
}

} // namespace platform
