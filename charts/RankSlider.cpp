#include "charts/RankSlider.h"

#include "widgets/ToolTip.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace Tovalin {

CRankSlider::CRankSlider(QWidget *parent)
    : CSlider(parent)
{
    init();
}

CRankSlider::CRankSlider(Qt::Orientation orientation, QWidget *parent)
    : CSlider(orientation, parent)
{
    init();
}

CRankSlider::~CRankSlider() = default;

void CRankSlider::init()
{
    connect(this, &QSlider::sliderPressed, this, &CRankSlider::OnUpdateRank);
    connect(this, &QSlider::sliderReleased, this, &CRankSlider::OnUpdateRank);
    connect(this, &QSlider::valueChanged, this, &CRankSlider::OnRankValueChanged);
}

void CRankSlider::SetTickStrings(const QStringList &strings)
{
    if (strings.size() < 2)
        return;
    setTickPosition(QSlider::TicksBelow);
    m_listTickStrings = strings;
    OnSetRankValue(0);
}

QString CRankSlider::GetCurTickString() const
{
    return m_listTickStrings.value(m_iCurRank);
}

void CRankSlider::SetTextPosition(TextPosition position)
{
    m_eTextPosition = position;
}

void CRankSlider::SetTextColor(const QColor &color)
{
    m_colorText = color;
}

QColor CRankSlider::GetTextColor() const
{
    return m_colorText;
}

qint64 CRankSlider::stopAt(qint64 i) const
{
    return (qint64(maximum()) - minimum()) * i / (m_listTickStrings.size() - 1) + minimum();
}

int CRankSlider::GetNearRankValue(int value) const
{
    const int n = m_listTickStrings.size();
    return NearestStop(n < 2 ? 0 : n, [this](qint64 i) { return stopAt(i); }, value);
}

int CRankSlider::GetRankByValue(int value) const
{
    if (m_listTickStrings.size() < 2)
        return -1;
    for (int i = 0; i < m_listTickStrings.size(); ++i)
        if (stopAt(i) == value)
            return i;
    return -1;
}

void CRankSlider::setRank(int rank)
{
    m_iCurRank = rank;
    emit SignalRankChanged(rank);
    emit SignalRankChanged(m_listTickStrings.at(rank));
}

void CRankSlider::OnSetRankValue(int iRankValue)
{
    if (iRankValue == m_iCurRank || iRankValue < 0 || iRankValue >= m_listTickStrings.size())
        return;
    {
        const QSignalBlocker blocker(this);
        setValue(int(stopAt(iRankValue)));
    }
    setRank(iRankValue);
}

void CRankSlider::OnUpdateRank()
{
    if (m_listTickStrings.size() < 2)
        return;
    const int stop = GetNearRankValue(value());
    {
        const QSignalBlocker blocker(this);
        setValue(stop);
    }
    const int rank = GetRankByValue(stop);
    if (rank != m_iCurRank && rank >= 0 && rank < m_listTickStrings.size())
        setRank(rank);
}

void CRankSlider::OnRankValueChanged(int)
{
    if (!isSliderDown())
        OnUpdateRank();
}

void CRankSlider::OnShowToolTip(int iValue)
{
    if (!m_bShowToolTip || !rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    const int rank = GetRankByValue(GetNearRankValue(iValue));
    if (rank >= 0 && rank < m_listTickStrings.size())
        CToolTip::showText(QCursor::pos(), m_listTickStrings.at(rank), nullptr);
}

void CRankSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect g = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect w = option.rect;
    const int n = m_listTickStrings.size();
    if (n > 2) {
        painter.save();
        painter.setPen(m_colorText);
        const QFontMetrics metrics = painter.fontMetrics();
        const bool draw = m_eTextPosition == TextBelow;
        if (orientation() == Qt::Horizontal) {
            const int step = g.width() / (n - 1);
            for (int i = 0; i < n; ++i) {
                const int x = g.left() + i * step;
                QRect r = metrics.boundingRect(w, Qt::AlignLeft, m_listTickStrings.at(i));
                r.moveLeft(x);
                r.moveBottom(w.bottom());
                if (i == 0) {
                    r.moveLeft(x + 2);
                } else if (i == n - 1) {
                    r.moveRight(g.right());
                    r.translate(-4, 0);
                } else {
                    r.moveLeft(x - r.width() / 2);
                }
                if (draw)
                    painter.drawText(r, m_listTickStrings.at(i), QTextOption());
            }
        } else {
            const int step = g.height() / (n - 1);
            for (int j = n - 1; j >= 0; --j) {
                const int y = g.bottom() - j * step;
                QRect r = metrics.boundingRect(w, Qt::AlignLeft, m_listTickStrings.at(j));
                r.moveTop(y);
                r.moveRight(w.right());
                if (j == 0)
                    r.moveBottom(g.bottom());
                else if (j != n - 1)
                    r.moveTop(y - r.height() / 2);
                if (draw)
                    painter.drawText(r, m_listTickStrings.at(j), QTextOption());
            }
        }
        painter.restore();
    }
    drawStyleSlider(&painter, option, false);
}

} // namespace Tovalin
