#pragma once

#include "charts/Slider.h"

#include <QtGui/QColor>
#include <QtCore/QStringList>

namespace Tovalin {

// A slider with one stop per tick string (low, medium, high...): the value
// snaps to the nearest stop, the current stop is reported as an index and
// as its string, and the strings can be drawn beside the groove.
class TOVALIN_EXPORT CRankSlider : public CSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText READ GetTextColor WRITE SetTextColor)
public:
    enum TextPosition { NoText = 0, TextBelow = 2 };

    explicit CRankSlider(QWidget *parent = nullptr);
    CRankSlider(Qt::Orientation orientation, QWidget *parent);
    ~CRankSlider() override;

    void SetTickStrings(const QStringList &strings);
    QString GetCurTickString() const;
    void SetTextPosition(TextPosition position);
    void SetTextColor(const QColor &color);
    QColor GetTextColor() const;

public slots:
    void OnSetRankValue(int iRankValue);

signals:
    void SignalRankChanged(QString strTick);
    void SignalRankChanged(int iRankValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OnUpdateRank();
    void OnRankValueChanged(int iRankValue);
    void OnShowToolTip(int iValue) override;

private:
    void init();
    qint64 stopAt(qint64 i) const;
    int GetNearRankValue(int value) const;
    int GetRankByValue(int value) const;
    void setRank(int rank);

    QStringList m_listTickStrings;
    TextPosition m_eTextPosition = NoText;
    int m_iCurRank = 0;
    QColor m_colorText = QColor(71, 71, 71);
};

} // namespace Tovalin
