#pragma once

#include "Button/PushButton.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class QStyleOptionButton;

namespace Tovalin {

// A row of text segments painted as push buttons inside one widget, one of
// which is current (the page-number strips of the pagers).
class TOVALIN_EXPORT CSelfDrawnButton : public CPushButton
{
    Q_OBJECT

public:
    enum DrawType
    {
        HighlightCurrent = 0,   // only the current segment is highlighted
        HighlightUpToCurrent = 1 // every segment up to the current one
    };
    Q_ENUM(DrawType)

    explicit CSelfDrawnButton(QWidget *parent = nullptr);
    CSelfDrawnButton(int count, QWidget *parent, CSelfDrawnButton::DrawType type);

    // Stores the texts and fits the segment widths and the fixed width to
    // the shown count in force now.
    void SetTextList(const QStringList &texts);
    void SetCurShowCount(int count);
    void SetButtonCount(int count);
    void SetCurIndex(int index);
    int GetCurIndex() const;
    QString GetCurSelText() const;
    QString GetButtonText(int index) const;
    void SetDrawType(CSelfDrawnButton::DrawType type);

signals:
    void SignalCurChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void initStyleOption(QStyleOptionButton *option);

private:
    // Segments are those of the shown count that have a known width.
    int segmentCount() const;
    QRect segmentRect(int index) const;

    DrawType m_drawType;
    int m_curIndex = 0;
    int m_showCount;
    QStringList m_texts;
    QList<int> m_widths;
};

} // namespace Tovalin
