#pragma once

#include "widgets/TextEdit.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>

class QLabel;

namespace Tovalin {

// A text edit for forms, of one of three types: a counting field (1) shows
// how many characters are left and refuses more; a resizable field (2) has
// a small grip in its corner (object name "m_draglabel") that the user drags
// to resize it within a minimum and a maximum size; a plain field (3).
class TOVALIN_EXPORT CFieldTextEdit : public CTextEdit
{
    Q_OBJECT
public:
    enum TextEditType { CountingField = 1, ResizableField = 2, PlainField = 3 };

    explicit CFieldTextEdit(QWidget *parent = nullptr);
    ~CFieldTextEdit() override;

    // Maximum number of characters; applied to the current text at once.
    void setMaxNum(int count);
    int maxNum() const;
    // Bounds of a grip drag.
    void setMinSize(const QSize &size);
    void setMaxSize(const QSize &size);
    void setTextEditType(int type);
    int textEditType() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool correctText(QString &text, int &cursor) override;

private:
    // Cuts text to the maximum count and shows what is left; true if cut.
    bool applyCount(QString &text, int &cursor);
    // Shown for a counting field while enabled, sized to its text.
    void updateCountLabel();
    void placeCornerWidgets();
    void dragGrip(QEvent *event);

    QLabel *m_countLabel;
    QLabel *m_grip;
    int m_maxCount = 100;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QSize m_minSize = QSize(32, 32);
    QSize m_maxSize = QSize(320, 320);
    int m_type = PlainField;
};

} // namespace Tovalin
