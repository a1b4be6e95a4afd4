#pragma once

#include "widgets/Frame.h"

#include <QtCore/QList>
#include <QtGui/QColor>

class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace Tovalin {

class CNewTableWidget;

// The child picker of the twelve months; the current month is marked and a
// press reports the month and hides the picker. The month names are shared
// with the calendars.
class TOVALIN_EXPORT CMonthTimeEditPopup : public CFrame
{
    Q_OBJECT
public:
    explicit CMonthTimeEditPopup(QWidget *parent = nullptr);
    ~CMonthTimeEditPopup() override;

    // Selects the cell of the month with this name.
    void SetCurrentText(const QString &text);
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    CNewTableWidget *table() const { return m_pTable; }

    static QList<QString> monthFormat();
    // Ignored when the list is shorter than the current one.
    static void setMonthFormat(const QList<QString> &list);
    // The name of month (1 to 12), empty outside the list.
    static QString monthName(int month);

public slots:
    void OnItemPressed(QTableWidgetItem *pItem);

signals:
    void SignalSelectedMonth(int iType);
    void SignalPopup(bool isPopup);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    static QList<QString> m_monthFormat;
    CNewTableWidget *m_pTable = nullptr;
    QColor m_brandColor;
};

} // namespace Tovalin
