#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>

class QTextCodec;

namespace Tovalin {

class CScrollBarDelegate;

// The library's multi-line plain-text field: overlay scroll bars, a text
// colour that follows the focus, the forbidden cursor while disabled, and an
// optional maximum length in bytes of the GUI text codec, so that what a host
// stores in a fixed byte field fits. Text beyond the limit is cut where it
// was typed or pasted.
class TOVALIN_EXPORT CTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor m_textEditNormalColor READ textEditNormalColor WRITE setTextEditNormalColor)
    Q_PROPERTY(QColor m_textEditFocusColor READ textEditFocusColor WRITE setTextEditFocusColor)
    Q_PROPERTY(QColor m_fieldTextEditCountWarnColor READ fieldTextEditCountWarnColor
                   WRITE setFieldTextEditCountWarnColor)
public:
    explicit CTextEdit(QWidget *parent = nullptr);
    // text is plain text.
    explicit CTextEdit(const QString &text, QWidget *parent = nullptr);
    ~CTextEdit() override;

    // Maximum length in bytes of the codec; negative: no limit.
    void SetMaxTextLength(int bytes);
    int maxTextLength() const;
    // The codec the limit counts in: the GUI text codec at construction.
    QTextCodec *textCodec() const;

    // Gap at the end of the vertical overlay bar.
    void setScrollBarBackMargin(int margin);
    CScrollBarDelegate *scrollBarDelegate() const;

    QColor textEditNormalColor() const;
    void setTextEditNormalColor(const QColor &color);
    QColor textEditFocusColor() const;
    void setTextEditFocusColor(const QColor &color);
    // For style sheets only.
    QColor fieldTextEditCountWarnColor() const;
    void setFieldTextEditCountWarnColor(const QColor &color);

signals:
    // After every change, once, with the text as corrected.
    void SignalTextChanged(QString strText);
    void SignalMousePress();
    void SignalFocusIn();
    void SignalFousOut(QString);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Corrects a changed text in place, moving cursor with it; returns
    // whether the text must be put back. Subclasses add checks of their own.
    virtual bool correctText(QString &text, int &cursor);
    // Runs the correction for the current text, puts it back as plain text
    // when needed, then emits SignalTextChanged.
    void checkText();
    // Replaces the text without a new round of checks.
    void putBackText(const QString &text, int cursor);

private slots:
    void OnTextChanged();

private:
    void init();
    // The palette's text colour after the focus.
    void applyTextColor();

    int m_maxLength = -1;
    QTextCodec *m_codec = nullptr;
    CScrollBarDelegate *m_delegate = nullptr;
    QColor m_normalColor;
    QColor m_focusColor;
    QColor m_countWarnColor;
    bool m_puttingBack = false;
};

} // namespace Tovalin
