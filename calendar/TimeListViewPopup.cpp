#include "calendar/TimeListViewPopup.h"

#include "itemviews/BackgroundDelegate.h"
#include "itemviews/CustomStateListView.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace Tovalin {

namespace {

constexpr int kPadding = 5;

// One wheel step moves a list by one row while any list shows; the host's
// own setting comes back when the last one goes.
int g_shownLists = 0;
int g_savedWheelLines = 3;

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

void appendPadding(QStandardItemModel *model)
{
    for (int i = 0; i < kPadding; ++i) {
        auto *item = new QStandardItem(QString());
        model->appendRow(item);
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}

} // namespace

// A column: its list, model, delegate and stored text.
struct CTimeListViewPopup::Column
{
    CCustomStateListView *list;
    QStandardItemModel *model;
    CBackgroundDelegate *delegate;
    QString *text;
};

CTimeListViewPopup::CTimeListViewPopup(QWidget *parent, ScrollFlags flag)
    : CFrame(parent, Qt::Widget)
    , m_hourText(QStringLiteral("00"))
    , m_minuteText(QStringLiteral("00"))
    , m_secondText(QStringLiteral("00"))
    , m_scrollFlag(int(flag))
{
    setupUi();
    setFixedSize(256, 192);
    InitData();
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    CBackgroundDelegate **delegates[] = {&m_pHourDelegate, &m_pMinuteDelegate, &m_pSecondDelegate};
    CCustomStateListView *lists[] = {m_pHourList, m_pMinuteList, m_pSecondList};
    for (int i = 0; i < 3; ++i) {
        CCustomStateListView *list = lists[i];
        list->setWindowFlags(flags);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        *delegates[i] = new CBackgroundDelegate(list);
        list->setBackGroundDelegate(*delegates[i]);
        list->scrollBarDelegate()->setScrollBarAlwaysShow(false);
        list->setFocusPolicy(Qt::NoFocus);
    }
}

CTimeListViewPopup::~CTimeListViewPopup()
{
    setWheelLinesShown(false);
}

void CTimeListViewPopup::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HHMMSSPopup"));
    setWindowModality(Qt::NonModal);
    resize(256, 194);
    setStyleSheet(QString());
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(0);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);

    auto makeList = [this](const char *name, QSizePolicy::Policy vertical) {
        auto *list = new CCustomStateListView(this);
        list->setObjectName(QLatin1String(name));
        list->setSizePolicy(QSizePolicy::Fixed, vertical);
        list->setMinimumSize(84, 192);
        list->setMaximumWidth(84);
        list->setFrameShape(QFrame::NoFrame);
        list->setFrameShadow(QFrame::Plain);
        return list;
    };
    auto makeSeparator = [this](const char *name) {
        auto *line = new QLabel(this);
        line->setObjectName(QLatin1String(name));
        line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        line->setMinimumSize(1, 0);
        line->setMaximumWidth(1);
        line->setStyleSheet(QString());
        line->setFrameShape(QFrame::StyledPanel);
        return line;
    };
    m_pHourList = makeList("Hour_listView", QSizePolicy::Expanding);
    m_cutff1 = makeSeparator("m_cutff1");
    m_pMinuteList = makeList("Minute_listView", QSizePolicy::Expanding);
    m_cutff2 = makeSeparator("m_cutff2");
    m_pSecondList = makeList("Second_listView", QSizePolicy::Fixed);
    m_pSecondList->setLineWidth(0);
    for (QWidget *part : {static_cast<QWidget *>(m_pHourList), static_cast<QWidget *>(m_cutff1),
                          static_cast<QWidget *>(m_pMinuteList), static_cast<QWidget *>(m_cutff2),
                          static_cast<QWidget *>(m_pSecondList)})
        m_horizontalLayout->addWidget(part);
    m_gridLayout->addLayout(m_horizontalLayout, 0, 0);
    setWindowTitle(QCoreApplication::translate("HHMMSSPopup", "HHMMSSPopup"));
    QMetaObject::connectSlotsByName(this);
}

void CTimeListViewPopup::InitData()
{
    m_pHourModel = new QStandardItemModel(0, 1, this);
    paddingHourData();
    m_pMinuteModel = new QStandardItemModel(0, 1, this);
    paddingMinuteData();
    m_pSecondModel = new QStandardItemModel(0, 1, this);
    paddingSecondDta();
    connect(m_pHourList, &QAbstractItemView::clicked, this, &CTimeListViewPopup::getHourValue);
    connect(m_pMinuteList, &QAbstractItemView::clicked, this, &CTimeListViewPopup::getMinuteValue);
    connect(m_pSecondList, &QAbstractItemView::clicked, this, &CTimeListViewPopup::getSecondValue);
}

bool CTimeListViewPopup::knownFlag() const
{
    return m_scrollFlag == ScrollToTop || m_scrollFlag == ScrollToBottom;
}

int CTimeListViewPopup::rowOf(int value) const
{
    return m_scrollFlag == ScrollToBottom ? value + kPadding : value;
}

void CTimeListViewPopup::fill(QStandardItemModel *model, CCustomStateListView *list, int count)
{
    if (m_scrollFlag == ScrollToBottom)
        appendPadding(model);
    if (knownFlag()) {
        for (int value = 0; value < count; ++value)
            model->appendRow(new QStandardItem(twoDigits(value)));
    }
    if (m_scrollFlag == ScrollToTop)
        appendPadding(model);
    list->setModel(model);
    list->verticalScrollBar()->setMaximum(count + kPadding);
}

void CTimeListViewPopup::paddingHourData()
{
    fill(m_pHourModel, m_pHourList, 24);
}

void CTimeListViewPopup::paddingMinuteData()
{
    fill(m_pMinuteModel, m_pMinuteList, 60);
}

void CTimeListViewPopup::paddingSecondDta()
{
    fill(m_pSecondModel, m_pSecondList, 60);
}

CTimeListViewPopup::Column CTimeListViewPopup::column(int which)
{
    switch (which) {
    case 0:
        return {m_pHourList, m_pHourModel, m_pHourDelegate, &m_hourText};
    case 1:
        return {m_pMinuteList, m_pMinuteModel, m_pMinuteDelegate, &m_minuteText};
    default:
        return {m_pSecondList, m_pSecondModel, m_pSecondDelegate, &m_secondText};
    }
}

void CTimeListViewPopup::FormTime()
{
    QTime time;
    time.setHMS(m_hourText.toInt(nullptr, 10), m_minuteText.toInt(nullptr, 10), m_secondText.toInt(nullptr, 10), 0);
    emit SignalTimeChanged(time);
}

void CTimeListViewPopup::scrollTo(CCustomStateListView *list, int row)
{
    if (!knownFlag())
        return;
    list->verticalScrollBar()->setValue(m_scrollFlag == ScrollToBottom ? row - kPadding : row);
}

void CTimeListViewPopup::choose(const Column &c, const QModelIndex &index)
{
    if (!(index.flags() & Qt::ItemIsEnabled))
        return;
    *c.text = index.data(Qt::DisplayRole).toString();
    FormTime();
    scrollTo(c.list, index.row());
}

void CTimeListViewPopup::getHourValue(QModelIndex index)
{
    choose(column(0), index);
}

void CTimeListViewPopup::getMinuteValue(QModelIndex index)
{
    choose(column(1), index);
}

void CTimeListViewPopup::getSecondValue(QModelIndex index)
{
    choose(column(2), index);
}

void CTimeListViewPopup::select(const Column &c, int value)
{
    c.delegate->setSelectedRow(value);
    if (knownFlag())
        c.list->setCurrentIndex(c.model->index(rowOf(value), 0));
    *c.text = c.list->currentIndex().data(Qt::DisplayRole).toString();
    FormTime();
}

void CTimeListViewPopup::setCurrentHourSelection(int value)
{
    select(column(0), value);
}

void CTimeListViewPopup::setCurrentMinuteSelection(int value)
{
    select(column(1), value);
}

void CTimeListViewPopup::setCurrentSecondSelection(int value)
{
    select(column(2), value);
}

void CTimeListViewPopup::showValue(const Column &c, int value, bool always)
{
    for (int row = 0; row < c.model->rowCount(); ++row) {
        const QModelIndex index = c.model->index(row, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || text.toInt(nullptr, 10) != value)
            continue;
        if (always || index != c.list->currentIndex()) {
            scrollTo(c.list, row);
            select(c, value);
        }
        return;
    }
}

void CTimeListViewPopup::showTime(const QTime &time, bool always)
{
    // All three texts first, so every emission carries the whole new time.
    m_hourText = QString::number(time.hour());
    m_minuteText = QString::number(time.minute());
    m_secondText = QString::number(time.second());
    showValue(column(0), time.hour(), always);
    showValue(column(1), time.minute(), always);
    showValue(column(2), time.second(), always);
}

void CTimeListViewPopup::SetCurrentText(const QTime &time)
{
    showTime(time, false);
}

void CTimeListViewPopup::SetCurrentTextAlwaysChange(const QTime &time)
{
    showTime(time, true);
}

void CTimeListViewPopup::ClearTimeSelect()
{
    for (CCustomStateListView *list : {m_pHourList, m_pMinuteList, m_pSecondList})
        list->setCurrentIndex(QModelIndex());
}

void CTimeListViewPopup::SetScrollBarAlwaysShow(bool show)
{
    for (CCustomStateListView *list : {m_pHourList, m_pMinuteList, m_pSecondList})
        list->scrollBarDelegate()->setScrollBarAlwaysShow(show);
}

void CTimeListViewPopup::setWheelLinesShown(bool shown)
{
    if (shown == m_countsAsShown)
        return;
    m_countsAsShown = shown;
    if (shown) {
        if (g_shownLists++ == 0)
            g_savedWheelLines = QApplication::wheelScrollLines();
        QApplication::setWheelScrollLines(1);
    } else if (--g_shownLists == 0) {
        QApplication::setWheelScrollLines(g_savedWheelLines);
    }
}

void CTimeListViewPopup::showEvent(QShowEvent *event)
{
    setWheelLinesShown(true);
    // Rows laid out before the lists were polished keep the unstyled
    // height; lay them out again and bring the chosen rows back in place.
    for (CCustomStateListView *list : {m_pHourList, m_pMinuteList, m_pSecondList}) {
        list->doItemsLayout();
        if (list->currentIndex().isValid())
            scrollTo(list, list->currentIndex().row());
    }
    QWidget::showEvent(event);
}

void CTimeListViewPopup::hideEvent(QHideEvent *event)
{
    setWheelLinesShown(false);
    QWidget::hideEvent(event);
}

} // namespace Tovalin
