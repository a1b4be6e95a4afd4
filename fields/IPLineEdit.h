#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtGui/QColor>

class QHBoxLayout;
class QLineEdit;

namespace Tovalin {

class CLabel;

// An IPv4 address field: four octet edits with "." labels between them
// inside one bordered line edit. The keyboard moves between octets as in an
// address field, octets are capped at 255, Ctrl+V pastes a whole address and
// empty octets become "0" when the user leaves. The outer edit holds no text
// of its own; text() and setText() read and write the dotted address.
class TOVALIN_EXPORT CIPLineEdit : public CCustomBoderEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor m_IPLineEditFontColor READ ipLineEditFontColor WRITE setIPLineEditFontColor DESIGNABLE true)
    Q_PROPERTY(QColor m_IPLineEditFontColorFocus READ ipLineEditFontColorFocus WRITE setIPLineEditFontColorFocus DESIGNABLE true)
    Q_PROPERTY(QColor m_IPLineEditFontColorHover READ ipLineEditFontColorHover WRITE setIPLineEditFontColorHover DESIGNABLE true)
    Q_PROPERTY(QColor m_IPLineEditFontColorDis READ ipLineEditFontColorDis WRITE setIPLineEditFontColorDis DESIGNABLE true)
public:
    explicit CIPLineEdit(QWidget *parent = nullptr);
    ~CIPLineEdit() override;

    // Hide QLineEdit's text/setText: through a QLineEdit pointer the outer,
    // always empty text is seen.
    QString text() const;
    // Fills octets from the start, one per dot-separated part; octets after
    // the last part keep their text.
    void setText(const QString &address);

    void setAutoZeroPadding(bool on);

    QColor ipLineEditFontColor() const { return m_IPLineEditFontColor; }
    void setIPLineEditFontColor(const QColor &color) { m_IPLineEditFontColor = color; }
    QColor ipLineEditFontColorFocus() const { return m_IPLineEditFontColorFocus; }
    void setIPLineEditFontColorFocus(const QColor &color) { m_IPLineEditFontColorFocus = color; }
    QColor ipLineEditFontColorHover() const { return m_IPLineEditFontColorHover; }
    void setIPLineEditFontColorHover(const QColor &color) { m_IPLineEditFontColorHover = color; }
    QColor ipLineEditFontColorDis() const { return m_IPLineEditFontColorDis; }
    void setIPLineEditFontColorDis(const QColor &color) { m_IPLineEditFontColorDis = color; }

protected:
    int getIndex(QLineEdit *edit);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void fitOctet(QLineEdit *octet);
    void keepRowLeftToRight();
    bool handleKey(QLineEdit *edit, int index, QKeyEvent *event);
    bool handleDigit(QLineEdit *edit, int index, int digit);
    void paste();
    void moveOn(int index);
    void pad(int index);
    void padOnFocusOut(int index);
    bool anyOctetHasText() const;
    bool anyOctetHasFocus() const;
    void applyOctetColors(const QColor &normal);

    QLineEdit *m_octets[4] = {nullptr, nullptr, nullptr, nullptr};
    QHBoxLayout *m_layout = nullptr;
    CLabel *m_dots[3] = {nullptr, nullptr, nullptr};
    bool m_autoZeroPadding = true;
    QColor m_IPLineEditFontColor;
    QColor m_IPLineEditFontColorFocus;
    QColor m_IPLineEditFontColorHover;
    QColor m_IPLineEditFontColorDis;
};

} // namespace Tovalin
