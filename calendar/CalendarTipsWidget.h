#pragma once

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtGui/QColor>
#include "foundation/Global.h"

#include <QtWidgets/QWidget>

class QStandardItemModel;

namespace Tovalin {

class CCalendarTimeWidget;
class CCustomStateListView;
class CLabel;
class CPrimaryButton;

// A month grid with named dates to its left and the selected date with a
// confirm button below; a click on a name selects its date.
class TOVALIN_EXPORT CalendarTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarTipsWidget(QWidget *parent = nullptr);
    ~CalendarTipsWidget() override;

    // A known text only moves to the new date and keeps its row.
    void SetSkipTip(const QString &text, const QDate &date);
    void DelSkipTip(const QString &text);
    void DelAllSkipTip();
    void SetSelectedDate(const QDate &date);
    void SetDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    // Also disables confirming until the next pick.
    void ClearSelectedDate();

    CCalendarTimeWidget *GetCalendarTimeWidget() const;
    CCustomStateListView *GetTipsView() const;
    CLabel *GetTipsLabel() const;
    CPrimaryButton *GetConfirmBtn() const;

signals:
    void SignalDateChanged(QDate dt);
    void SignalClickedConfirmBtn();

private slots:
    void SkipDate(QModelIndex index);
    void ShowBottomDate();
    void OnClickedConfirmBtn();
    void ResetConfirmBtn();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    struct Form;
    void InitTips();
    void InitConnections();
    void refreshView();

    Form *m_form = nullptr;
    QStandardItemModel *m_model = nullptr;
    QMap<QString, QDate> m_tips;
};

} // namespace Tovalin
