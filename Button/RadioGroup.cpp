/*
 * Builds a row of checkable buttons of which one at a time is checked, and draws their borders as
 * one connected strip. addItem and addButton both end in appendItem, which gives each button its
 * position as its id; the index taken by the other methods is that id. Clicks and setCheckedItem
 * run onButtonClicked, which emits the signal and then restyles the whole row. The group takes its
 * own size from its items when it paints.
 */
#include "Button/RadioGroup.h"

#include "Button/IconPushButton.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/ToolTip.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>

namespace Tovalin {

namespace {

// Every item draws its left border and only the last its right one; the
// checked item draws both and the item after it drops its left border. Only
// the outer corners of the row are rounded.
const char kFirstItem[] = "border-left-width:1px;border-right-width:0px;                    "
                          "border-radius:2px;border-top-right-radius:0px;border-bottom-right-radius:0px;";
const char kLastItem[] = "border-left-width:1px;border-right-width:1px;                    "
                         "border-radius:2px;border-top-left-radius:0px;border-bottom-left-radius:0px;";
const char kMiddleItem[] = "border-left-width:1px;border-right-width:0px;";
const char kCheckedFirst[] = "border-left-width:1px;border-right-width:1px;                "
                             "border-radius:2px;border-top-right-radius:0px;border-bottom-right-radius:0px;";
const char kCheckedLast[] = "border-left-width:1px;border-right-width:1px;                "
                            "border-radius:2px;border-top-left-radius:0px;border-bottom-left-radius:0px;";
const char kCheckedMiddle[] = "border-left-width:1px;border-right-width:1px;";
// The item after the checked one drops its left border because the checked item's right border
// already stands there; with both, the line would be 2px wide.
const char kAfterCheckedLast[] = "border-left-width:0px;border-right-width:1px;                "
                                 "border-radius:2px;border-top-left-radius:0px;border-bottom-left-radius:0px;";
const char kAfterCheckedMiddle[] = "border-left-width:0px;border-right-width:0px;";
} // namespace

CRadioGroup::CRadioGroup(QWidget *parent)
    : QFrame(parent)
    , m_buttonGroup(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
{
    m_buttonGroup->setExclusive(true);
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &CRadioGroup::onButtonClicked);
#else
    // buttonClicked is overloaded here, and the cast picks the version that carries the id.
    connect(m_buttonGroup, static_cast<void (QButtonGroup::*)(int)>(&QButtonGroup::buttonClicked),
            this, &CRadioGroup::onButtonClicked);
#endif
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void CRadioGroup::addItem(QString text)
{
    auto *item = new CPushButton(this);
    item->setText(text);
    item->setFixedHeight(m_textItemHeight);
    // Lets eventFilter show the group's tooltip while this item is disabled.
    item->installEventFilter(this);
    appendItem(item);
}

void CRadioGroup::addButton(QIcon normal, QIcon hover, QIcon pressed, QIcon checked, QIcon disabled)
{
    auto *item = new CIconPushButton(this);
    item->SetNormalIcon(normal);
    item->SetHoverIcon(hover);
    item->SetPressedIcon(pressed);
    // CPushButton::event skips null icons, so while no checked hover or pressed icon is set, a
    // checked item keeps this one under the mouse.
    item->SetCheckedNormalIcon(checked);
    item->SetDisabledIcon(disabled);
    item->setIconSize(QSize(24, 24));
    item->setFixedSize(m_iconItemSize);
    appendItem(item);
}

void CRadioGroup::appendItem(CPushButton *item)
{
    // With the default padding of 16, a caption 100 wide gives 132, and one 180 wide gives 212,
    // cut to 192. A button without text skips the automatic width, so icon items keep their fixed
    // size.
    item->setExpand(true, 0, 192);
    // The items sit in the group's layout, where the automatic width would otherwise not be
    // applied.
    item->setLayoutExpand(true);
    item->setCheckable(true);
    item->setAutoExclusive(true);
    const int count = m_buttonGroup->buttons().size();
    if (count >= 1)
        setItemStyle(count - 1, QStringLiteral("border-right-width:0px;"));
    // The count before adding is the new id, so ids run 0, 1, 2 without gaps. onButtonClicked
    // relies on this when it loops over positions.
    m_buttonGroup->addButton(item, count);
    m_layout->addWidget(item);
}

void CRadioGroup::setButtonIcon(int index, QIcon normal, QIcon hover, QIcon pressed, QIcon checked, QIcon disabled)
{
    auto *item = qobject_cast<CPushButton *>(m_buttonGroup->button(index));
    if (!item)
        return;
    item->SetNormalIcon(normal);
    item->SetHoverIcon(hover);
    item->SetPressedIcon(pressed);
    item->SetCheckedNormalIcon(checked);
    item->SetDisabledIcon(disabled);
}

void CRadioGroup::setButtonHeight(int height)
{
    for (QAbstractButton *item : m_buttonGroup->buttons()) {
        // Text items take only a height, as their width follows the caption; icon items are left
        // to setButtonSize.
        if (!qobject_cast<CIconPushButton *>(item))
            item->setFixedHeight(height);
    }
}

void CRadioGroup::setButtonSize(const QSize &size)
{
    for (QAbstractButton *item : m_buttonGroup->buttons()) {
        if (qobject_cast<CIconPushButton *>(item))
            item->setFixedSize(size);
    }
}

void CRadioGroup::setCheckedItem(int index)
{
    QAbstractButton *item = m_buttonGroup->button(index);
    if (!item)
        return;
    item->setChecked(true);
    // setChecked does not trigger the group's click signal, so the slot is called directly to move
    // the borders. buttonClicked is therefore emitted for this call as well.
    onButtonClicked(index);
}

int CRadioGroup::checkedItem() const
{
    // Gives -1 while no item is checked.
    return m_buttonGroup->checkedId();
}

void CRadioGroup::setDisabledItem(int index)
{
    if (QAbstractButton *item = m_buttonGroup->button(index))
        item->setEnabled(false);
}

void CRadioGroup::setEnabledItem(int index)
{
    if (QAbstractButton *item = m_buttonGroup->button(index))
        item->setEnabled(true);
}

void CRadioGroup::setDisabledItemToolTips(const QString &text)
{
    m_disabledToolTip = text;
}

void CRadioGroup::setItemStyle(int index, const QString &styleSheet)
{
    QAbstractButton *item = m_buttonGroup->button(index);
    if (!item)
        return;
    // The style sheets are written for left to right; otherwise a copy goes through
    // TransLayoutDirection first. The result replaces the item's whole style sheet.
    QString text = styleSheet;
    if (layoutDirection() == Qt::RightToLeft)
        TransLayoutDirection(text);
    item->setStyleSheet(text);
}

void CRadioGroup::onButtonClicked(int index)
{
    emit buttonClicked(index);
    // Counted after the signal, so that items added by a receiver are styled too.
    const int count = m_buttonGroup->buttons().size();
    const int last = count - 1;
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            setItemStyle(i, QLatin1String(kFirstItem));
        else if (i == last)
            setItemStyle(i, QLatin1String(kLastItem));
        else
            setItemStyle(i, QLatin1String(kMiddleItem));
    }
    // Index -1, meaning nothing checked, ends here with the plain borders in place.
    if (!m_buttonGroup->button(index))
        return;
    if (index == 0)
        setItemStyle(index, QLatin1String(kCheckedFirst));
    else if (index == last)
        setItemStyle(index, QLatin1String(kCheckedLast));
    else
        setItemStyle(index, QLatin1String(kCheckedMiddle));
    // With three items and index 1, item 1 gets kCheckedMiddle and item 2, being the last,
    // kAfterCheckedLast. When the last item is checked, next equals count and neither branch runs.
    const int next = index + 1;
    if (next == last)
        setItemStyle(next, QLatin1String(kAfterCheckedLast));
    else if (next < last)
        setItemStyle(next, QLatin1String(kAfterCheckedMiddle));
}

bool CRadioGroup::event(QEvent *event)
{
    // The applied style sheets depend on the direction, so they must be set again when it changes.
    if (event->type() == QEvent::LayoutDirectionChange)
        onButtonClicked(checkedItem());
    return QFrame::event(event);
}

bool CRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *item = qobject_cast<QAbstractButton *>(watched);
        if (item && !item->isEnabled() && m_buttonGroup->buttons().contains(item)) {
            const QPoint topCentre = item->mapToGlobal(QPoint(item->rect().center().x(), 0));
            CToolTip::showText(topCentre, m_disabledToolTip, item, item->rect());
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CRadioGroup::paintEvent(QPaintEvent *event)
{
    int width = 0;
    int height = 0;
    for (QAbstractButton *item : m_buttonGroup->buttons()) {
        width += item->width();
        height = std::max(height, item->height());
    }
    // Items may fix their width in their own paint, so the sum is taken anew each time. Widths of
    // 80, 60 and 100 give 240, exact because the layout has no spacing or margins.
    setFixedSize(width, height);
    QFrame::paintEvent(event);
}

} // namespace Tovalin
