#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

class CCustomBorder;
class CLabel;

// The library's one-line text field, base of every other one. Its
// placeholder is a child label (object name "tipLabel") that is elided to
// the field's width and indented with the text margins; it can paint its
// border itself in four state colours instead of taking it from the style
// sheet; it shows the forbidden cursor while disabled and reports editing,
// focus and cursor events as signals.
class TOVALIN_EXPORT CLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int m_borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int m_borderRadius READ borderRadius WRITE setBorderRadius)
public:
    // Bits of setModelColor's mask.
    enum ColorMask {
        HoverColor = 1,
        FocusColor = 2,
        DisabledColor = 4,
        NormalColor = 8,
        AllColors = 31,
        // The border comes from the style sheet; the colours stay stored.
        StyleSheetBorder = 47
    };

    explicit CLineEdit(QWidget *parent = nullptr);
    ~CLineEdit() override;

    // Paints the border in color for the states in mask (several calls
    // with single bits add up); StyleSheetBorder hands the border back to
    // the style sheet.
    virtual void setModelColor(int mask, QColor color);
    virtual void setPlaceholder(const QString &text);
    // The placeholder as shown, elided to the field's width, and as set.
    QString placeholder() const;
    QString fullPlaceholder() const;
    // Extra indent of the placeholder at the text's start and end side.
    virtual void setPHTextMarginLeft(int margin);
    virtual int getPHTextMarginLeft();
    virtual void setPHTextMarginRight(int margin);
    // A bubble above the field's start, until the next click or key.
    virtual void ShowTooltip(const QString &text);

    // A click (mouse release) selects the whole text.
    void setClickSelectionText(bool selectAll);
    void setMaxLineEditLength(int length);
    // The mask of the last setModelColor.
    int styleState() const;

    int borderWidth() const;
    void setBorderWidth(int width);
    int borderRadius() const;
    void setBorderRadius(int radius);

signals:
    void SignalEditingFinished(QString);
    void SignalCursorPosition(int);
    void SignalFocusIn();
    void SignalFousOut(QString);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

    CCustomBorder *customBorder() const;
    // Paints the border in color with this field's width and radius.
    void paintOwnBorder(const QColor &color);

private slots:
    void onEditingFinished();
    void onTextChanged(const QString &text);

private:
    void updateTipLabel();
    void setTipShown(bool shown);
    void applyAlignment(Qt::LayoutDirection direction);

    CLabel *m_tipLabel;
    bool m_clickSelectsAll = false;
    int m_placeholderMarginLeft = 0;
    int m_placeholderMarginRight = 0;
    // Whether the placeholder is due (empty, enabled field); an empty
    // placeholder stays hidden all the same, so it is neither shown nor painted.
    bool m_tipShown = true;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_focusColor;
    QColor m_disabledColor;
    int m_colorMask = StyleSheetBorder;
    CCustomBorder *m_border;
    int m_borderWidth = 0;
    int m_borderRadius = 0;
};

} // namespace Tovalin
