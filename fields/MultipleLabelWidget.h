#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QLineEdit;

namespace Tovalin {

class CLabelWidget;

// A one-line strip of label chips with a small edit before, between and
// after them: edit, chip, edit, ..., edit. The owner turns values into chips
// through the add operations; the user types into any edit, moves between
// edits with the arrow keys and removes the chip before an edit with
// Backspace at its start or with the chip's close button. Children are placed
// by hand: an empty edit between chips is only a few pixels wide, the last
// edit fills the row, and wider content scrolls (contentOffset reports the
// accumulated offset). A right-to-left application mirrors all of it.
class TOVALIN_EXPORT CMultipleLabelWidget : public QFrame
{
    Q_OBJECT
public:
    enum KeyPressType { LeftKeyPress = 0, RightKeyPress = 1 };
    Q_ENUM(KeyPressType)

    explicit CMultipleLabelWidget(QWidget *parent = nullptr);
    ~CMultipleLabelWidget() override;

    void addFirstLabel(const QString &title, const QString &content, int index, bool closable);
    void addFirstLabel(const QString &content, int index, bool closable);
    void addLabel(const QString &title, const QString &content, int index, bool closable);
    void addLabel(const QString &content, int index, bool closable);
    void addLabelInFocus(const QString &title, const QString &content, int index, bool closable);
    void addLabelInFocus(const QString &content, int index, bool closable);

    // Removes the chip with that owner index (and the edit after it).
    void deleteLabel(int index);
    // Removes every chip, last first; the edits' texts end in the first edit.
    void deleteAllLabel();

    int labelCount() const;
    int firstLabelIndex() const;
    bool isIndexExisted(int index) const;
    void labelContent(int index, QString &title, QString &content) const;
    int labelWidth(int index) const;
    // Chip widths plus the themed edit width per edit (not the real widths).
    int labelWidgetWidth() const;
    QLineEdit *focusLineEdit() const;
    int totalOffset() const { return m_totalOffset; }

    // Shows the content without the title.
    void setLabelContent(const int &index, const QString &content);
    void clearLineEdits(bool all);
    void setDefaultTitle(QString title) { m_defaultTitle = title; }
    // The last edit is emptied instead of growing past its place.
    void setMultipleRow(bool on) { m_multipleRow = on; }
    void setEditable(bool on);
    void setFocusInLastLineEdit();
    // For an owner that keeps the keyboard focus itself and forwards keys.
    void setEvent(QEvent *event);

    void listMove(int dx, bool notify);

    // The widgets in visual order, for hosts and checks: edits at even
    // positions, chips at odd ones.
    QList<QWidget *> itemWidgets() const;

signals:
    void textChanged(QString text);
    void labelClosed(int index);
    void lineEditPressed();
    void contentOffset(int offset);
    void focusChanged();

protected:
    void addLabelOnEdit(QLineEdit *edit, int index, bool closable);
    void delLabelOnEdit(QLineEdit *edit);
    void leftRigetControl(KeyPressType type, QLineEdit *edit);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTextChanged(const QString &text);
    void onCloseLabel(CLabelWidget *pMyLabelWidget);

private:
    struct Item
    {
        int index;
        QLineEdit *edit;
        CLabelWidget *label;
        QWidget *widget() const;
    };

    QLineEdit *makeEdit();
    int find(const QLineEdit *edit) const;
    int find(const CLabelWidget *label) const;
    QLineEdit *firstEdit() const;
    QLineEdit *lastEdit() const;
    bool mirrored() const;
    // Positions measured from the start border (the right one when mirrored).
    int startOf(const QWidget *w) const;
    int endOf(const QWidget *w) const;
    void place(QWidget *w, int start, int y);
    void setWidthKeepStart(QWidget *w, int width);
    void scroll(int dx);
    void shiftAfter(int position, int dx);
    void closeGapAtEnd();
    int chipY() const;
    int textWidth(const QLineEdit *edit) const;

    QList<Item> m_items;
    int m_thinWidth = 4;
    QPointer<QLineEdit> m_currentEdit;
    int m_labelHeight = 24;
    QString m_title;
    QString m_content;
    QString m_defaultTitle;
    bool m_editable = true;
    bool m_multipleRow = false;
    int m_totalOffset = 0;
    // The direction the children are currently laid out for.
    bool m_laidOutMirrored = false;
};

} // namespace Tovalin
