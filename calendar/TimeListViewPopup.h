#pragma once

#include "widgets/Frame.h"

#include <QtCore/QFlags>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QTime>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStandardItemModel;

namespace Tovalin {

class CBackgroundDelegate;
class CCustomStateListView;

// Hours, minutes and seconds as three narrow scrolling lists of two-digit
// values. Setting a time selects and scrolls the matching rows; clicking a
// value reports the whole time. Five blank rows pad one end of each list so
// the first and last values can reach the fixed scroll place too. A plain
// child frame: the opener places, shows and hides it.
class TOVALIN_EXPORT CTimeListViewPopup : public CFrame
{
    Q_OBJECT
public:
    enum ScrollFlag {
        // A chosen row becomes the top row; padding after the values.
        ScrollToTop = 0,
        // A chosen row becomes the bottom row of six; padding before.
        ScrollToBottom = 1
    };
    Q_ENUM(ScrollFlag)
    Q_DECLARE_FLAGS(ScrollFlags, ScrollFlag)

    explicit CTimeListViewPopup(QWidget *parent = nullptr, ScrollFlags flag = ScrollToTop);
    ~CTimeListViewPopup() override;

    // Re-selects only the columns whose value changed.
    void SetCurrentText(const QTime &time);
    // Re-selects and re-scrolls every column.
    void SetCurrentTextAlwaysChange(const QTime &time);
    void ClearTimeSelect();
    void SetScrollBarAlwaysShow(bool show);

    CCustomStateListView *hourList() const { return m_pHourList; }
    CCustomStateListView *minuteList() const { return m_pMinuteList; }
    CCustomStateListView *secondList() const { return m_pSecondList; }

signals:
    void SignalTimeChanged(QTime iTime);
    void SignalPopup(bool isPopup);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void getHourValue(QModelIndex index);
    void getMinuteValue(QModelIndex index);
    void getSecondValue(QModelIndex index);
    void FormTime();

private:
    struct Column;

    void setupUi();
    void InitData();
    void paddingHourData();
    void paddingMinuteData();
    void paddingSecondDta();
    void setCurrentHourSelection(int value);
    void setCurrentMinuteSelection(int value);
    void setCurrentSecondSelection(int value);

    Column column(int which);
    void fill(QStandardItemModel *model, CCustomStateListView *list, int count);
    void choose(const Column &c, const QModelIndex &index);
    void select(const Column &c, int value);
    void showValue(const Column &c, int value, bool always);
    void showTime(const QTime &time, bool always);
    void scrollTo(CCustomStateListView *list, int row);
    int rowOf(int value) const;
    bool knownFlag() const;
    void setWheelLinesShown(bool shown);

    QStandardItemModel *m_pHourModel = nullptr;
    QStandardItemModel *m_pMinuteModel = nullptr;
    QStandardItemModel *m_pSecondModel = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    CCustomStateListView *m_pHourList = nullptr;
    QLabel *m_cutff1 = nullptr;
    CCustomStateListView *m_pMinuteList = nullptr;
    QLabel *m_cutff2 = nullptr;
    CCustomStateListView *m_pSecondList = nullptr;
    QString m_hourText;
    QString m_minuteText;
    QString m_secondText;
    CBackgroundDelegate *m_pHourDelegate = nullptr;
    CBackgroundDelegate *m_pMinuteDelegate = nullptr;
    CBackgroundDelegate *m_pSecondDelegate = nullptr;
    int m_scrollFlag;
    bool m_countsAsShown = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CTimeListViewPopup::ScrollFlags)

} // namespace Tovalin
