#pragma once

#include "widgets/LineEdit.h"

namespace Tovalin {

// A line edit inside a composite editor: its border colours are properties
// (a style sheet sets them with "qproperty-m_borderColor" and so on), and the
// focus look is driven by the composite through setCustomFocus, not by the
// line edit's own keyboard focus. Paints only with a border width of at
// least 1 and while the colour mask leaves the border to the style sheet.
class TOVALIN_EXPORT CCustomBoderEdit : public CLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor m_borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor m_borderHoverColor READ borderHoverColor WRITE setBorderHoverColor)
    Q_PROPERTY(QColor m_borderFocusColor READ borderFocusColor WRITE setBorderFocusColor)
    Q_PROPERTY(QColor m_borderDisabledColor READ borderDisabledColor WRITE setBorderDisabledColor)
public:
    explicit CCustomBoderEdit(QWidget *parent = nullptr);
    ~CCustomBoderEdit() override;

    void setCustomFocus(bool focus);
    bool customFocus() const;

    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    QColor borderHoverColor() const;
    void setBorderHoverColor(const QColor &color);
    QColor borderFocusColor() const;
    void setBorderFocusColor(const QColor &color);
    QColor borderDisabledColor() const;
    void setBorderDisabledColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_customFocus = false;
    QColor m_borderColor;
    QColor m_borderHoverColor;
    QColor m_borderFocusColor;
    QColor m_borderDisabledColor;
};

} // namespace Tovalin
