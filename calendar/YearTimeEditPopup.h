#pragma once

#include "widgets/Frame.h"

#include <QtGui/QColor>

class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace Tovalin {

class CNewTableWidget;

// The child picker of a page of twelve years from a decade on, paged by ten
// years; the current year is marked.
class TOVALIN_EXPORT CYearTimeEditPopup : public CFrame
{
    Q_OBJECT
public:
    explicit CYearTimeEditPopup(QWidget *parent = nullptr);
    ~CYearTimeEditPopup() override;

    virtual void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Shows the page of the year given as decimal text and selects it.
    void SetCurrentText(const QString &text);
    int decadeStart() const { return m_decadeStart; }
    CNewTableWidget *table() const { return m_pTable; }

public slots:
    void OnItemPressed(QTableWidgetItem *pItem);
    void OnPrevClicked();
    void OnNextClicked();

signals:
    void SignalYearChanged(QString strText);
    void SignalSelectedYear(int iType);
    void SignalPopup(bool isPopup);

private:
    void InitYearInfo();

    CNewTableWidget *m_pTable = nullptr;
    QColor m_brandColor;
    int m_decadeStart = 0;
};

} // namespace Tovalin
