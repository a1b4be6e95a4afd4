#pragma once

#include "Button/PushButton.h"

#include <QtCore/QStringList>

class QStyleOptionButton;

namespace Tovalin {

// A level picker: equal segments ("Low", "Middle", "High") of which the
// first ones up to the chosen rank are highlighted. The host reads the
// choice with GetCurrentRank().
class TOVALIN_EXPORT CRankButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget *parent = nullptr);

    void SetRankCount(int count);
    int GetRankCount() const;
    // Ignored outside 1 .. rank count.
    void SetCurrentRank(int rank);
    unsigned int GetCurrentRank() const;
    void SetRankTextList(const QStringList &texts);

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void initStyleOption(QStyleOptionButton *option) const;

private:
    void retranslate();
    QRect segmentRect(int index) const;
    // The segment under pos, -1 for none (also with no segments at all).
    int segmentAt(const QPoint &pos) const;

    int m_rankCount = 3;
    int m_currentRank = 1;
    QStringList m_rankTexts;
};

} // namespace Tovalin
