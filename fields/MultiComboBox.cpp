#include "fields/MultiComboBox.h"

#include "Button/IconPushButton.h"
#include "Button/PushButton.h"
#include "fields/MultipleLabelWidget.h"
#include "foundation/DefaultText_p.h"
#include "foundation/DropProperty.h"
#include "foundation/ModelUtils.h"
#include "foundation/StyleProperty.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"
#include "widgets/ScrollArea.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Tovalin {

namespace {

constexpr int kCounterIndex = -2;
const char kSelectAllData[] = "SelectAll";

QString counterText(int others)
{
    return QStringLiteral("+%1").arg(others);
}

} // namespace

CMultiComboBox::CMultiComboBox(QWidget *parent)
    : CEditComboBox(parent)
{
    initSubControl();
}

CMultiComboBox::~CMultiComboBox() = default;

void CMultiComboBox::initSubControl()
{
    if (dropListView())
        dropListView()->setCheckable(true);

    m_scrollArea = new CScrollArea(this);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollWidget"));
    m_scrollArea->setWidget(content);
    m_scrollArea->setScrollBarAlwaysShow(true);
    m_scrollArea->installEventFilter(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral(" "));
    m_scrollArea->hide();

    createLabelWidget();
    updateLayout();

    if (arrowButton())
        arrowButton()->raise();
    if (dropListView())
        dropListView()->installEventFilter(this);
    if (clearButton())
        clearButton()->raise();

    if (dropListView()) {
        connect(dropListView(), &CDropListView::sigCheckChanged, this, &CMultiComboBox::onCheckChanged);
        connect(dropListView(), &CDropListView::sigCheckChanged, this, &CMultiComboBox::itemCheckChanged);
    }
}

int CMultiComboBox::lineHeight() const
{
    // Unthemed, the item height is still 0.
    return std::max(0, CDropProperty::Instance().m_dropItemHeight - 2);
}

CMultipleLabelWidget *CMultiComboBox::createLabelWidget()
{
    if (!m_scrollArea || !m_scrollArea->widget())
        return nullptr;
    QWidget *content = m_scrollArea->widget();
    auto *line = new CMultipleLabelWidget(content);
    line->setEditable(false);
    line->setFixedHeight(lineHeight());
    line->show();
    m_labelWidgets.append(line);
    connect(line, &CMultipleLabelWidget::labelClosed, this, &CMultiComboBox::onMultiLabelClosed);
    connect(line, &CMultipleLabelWidget::contentOffset, this,
            [this, line](int offset) { onLineOffset(line, offset); });
    delete content->layout();
    return line;
}

void CMultiComboBox::updateLayout()
{
    if (!m_scrollArea || !m_scrollArea->widget())
        return;
    QWidget *content = m_scrollArea->widget();
    delete content->layout();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (CMultipleLabelWidget *line : qAsConst(m_labelWidgets))
        layout->addWidget(line);
    layout->addStretch();

    const int n = m_labelWidgets.size();
    const int h = lineHeight();
    if (n <= m_maxLineCount) {
        setFixedHeight(n * h + 2);
        changeListViewPos();
    }
    if (n >= m_maxLineCount)
        content->resize(content->width(), n * h);
}

void CMultiComboBox::setItemChecked(int row, bool checked)
{
    if (dropListView())
        dropListView()->setItemChecked(row, checked);
}

void CMultiComboBox::currentIndexList(QList<int> &list) const
{
    const QAbstractItemModel *rows = dropListView() ? dropListView()->model() : nullptr;
    if (!rows)
        return;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            list.append(row);
    }
}

void CMultiComboBox::deleteSelectedLabels()
{
    deleteAllLabel();
}

bool CMultiComboBox::hasSelectAllRow() const
{
    return model() && model()->rowCount() > 0
        && model()->index(0, 0).data(Qt::UserRole).toString() == QLatin1String(kSelectAllData);
}

void CMultiComboBox::showAllItem(bool show)
{
    m_showAll = show;
    if (!model())
        return;
    if (show) {
        if (hasSelectAllRow())
            return;
        const QString all = tr("全部");
        insertItem(0, QIcon(), all, QString::fromLatin1(kSelectAllData));
        RecordDefaultText(this, "allItem", all);
        const QModelIndex first = model()->index(0, 0);
        model()->setData(first, Qt::Unchecked, Qt::CheckStateRole);
        const Qt::ItemFlags flags = first.flags() | Qt::ItemIsUserCheckable;
        model()->setData(first, int(flags), Qt::UserRole - 1);
        setCurrentIndex(-1);
    } else if (hasSelectAllRow()) {
        removeItem(0);
    }
}

void CMultiComboBox::setModel(QAbstractItemModel *model)
{
    CBaseComboBox::setModel(model);
    showAllItem(m_showAll);
}

QString CMultiComboBox::rowText(int row) const
{
    const QAbstractItemModel *rows = dropListView()->model();
    return rows->index(row, 0).data(Qt::DisplayRole).toString();
}

int CMultiComboBox::firstValueRow() const
{
    return m_showAll && hasSelectAllRow() ? 1 : 0;
}

// The select-all row is no value of its own: a checked "全部" is never the
// front chip nor counted.
int CMultiComboBox::checkedValueCount(int *first) const
{
    const QAbstractItemModel *rows = dropListView()->model();
    int count = 0;
    if (first)
        *first = -1;
    for (int row = firstValueRow(); row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        if (first && *first < 0)
            *first = row;
        ++count;
    }
    return count;
}

CMultipleLabelWidget *CMultiComboBox::counterLine() const
{
    for (CMultipleLabelWidget *line : m_labelWidgets) {
        if (m_lineRows.value(line).contains(kCounterIndex))
            return line;
    }
    return nullptr;
}

void CMultiComboBox::updateCounter(CMultipleLabelWidget *line)
{
    int first = -1;
    const int count = checkedValueCount(&first);
    QSet<int> &rows = m_lineRows[line];
    if (line->labelCount() == 1 && first >= 0) {
        line->addFirstLabel(rowText(first), first, true);
        rows.insert(first);
    }
    if (count <= 1) {
        QScopedValueRollback<bool> guard(m_movingChip, true);
        line->deleteLabel(kCounterIndex);
        rows.remove(kCounterIndex);
    } else {
        line->setLabelContent(kCounterIndex, counterText(count - 1));
    }
}

void CMultiComboBox::onCheckChanged(int index, bool isChecked)
{
    updateCombox();
    if (!dropListView() || !dropListView()->model())
        return;
    const QAbstractItemModel *rows = dropListView()->model();
    if (m_showAll && index == 0 && rows->rowCount() > 1 && hasSelectAllRow()) {
        checkAllRows(isChecked);
        return;
    }
    if (isChecked)
        addCheckedChip(index);
    else
        removeUncheckedChip(index);
    updateSelectAllState();
}

void CMultiComboBox::removeUncheckedChip(int row)
{
    CMultipleLabelWidget *counter = m_hideTag ? counterLine() : nullptr;
    if (counter) {
        if (m_lineRows.value(counter).contains(row)) {
            QScopedValueRollback<bool> guard(m_movingChip, true);
            counter->deleteLabel(row);
            m_lineRows[counter].remove(row);
        }
        updateCounter(counter);
        return;
    }
    for (CMultipleLabelWidget *line : qAsConst(m_labelWidgets)) {
        if (!m_lineRows.value(line).contains(row))
            continue;
        {
            QScopedValueRollback<bool> guard(m_movingChip, true);
            line->deleteLabel(row);
        }
        if (m_multiLine)
            changeLabelWidget(row);
        removeIndexFromMap(row);
        break;
    }
}

void CMultiComboBox::addCheckedChip(int row)
{
    if (m_currentLine < 0 || m_currentLine >= m_labelWidgets.size())
        return;
    CMultipleLabelWidget *line = m_labelWidgets.at(m_currentLine);
    if (!line)
        return;
    if (m_scrollArea && line->width() != m_scrollArea->widget()->width())
        placeChipArea();
    if (m_hideTag && line->labelCount() > 0) {
        const int others = checkedValueCount(nullptr) - 1;
        if (!m_lineRows.value(line).contains(kCounterIndex)) {
            line->addLabel(counterText(others), kCounterIndex, false);
            m_lineRows[line].insert(kCounterIndex);
        } else {
            line->setLabelContent(kCounterIndex, counterText(others));
        }
        return;
    }
    const QString text = rowText(row);
    line->addLabel(text, row, true);
    QWidget *content = m_scrollArea ? m_scrollArea->widget() : nullptr;
    if (!m_multiLine || !content) {
        m_lineRows[line].insert(row);
        return;
    }
    if (line->labelWidgetWidth() < content->width()) {
        m_lineRows[line].insert(row);
    } else if (CMultipleLabelWidget *next = createLabelWidget()) {
        updateLayout();
        {
            QScopedValueRollback<bool> guard(m_movingChip, true);
            line->deleteLabel(row);
        }
        next->addLabel(text, row, true);
        next->show();
        ++m_currentLine;
        m_lineRows[next].insert(row);
    }
    if (m_labelWidgets.size() > m_maxLineCount) {
        QScrollBar *bar = m_scrollArea->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void CMultiComboBox::checkAllRows(bool checked)
{
    QAbstractItemModel *rows = dropListView()->model();
    const int state = checked ? Qt::Checked : Qt::Unchecked;
    if (!checked) {
        for (int row = 1; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data(Qt::CheckStateRole).toInt() != state)
                rows->setData(index, state, Qt::CheckStateRole);
        }
        // No value is left checked: every chip goes.
        {
            QScopedValueRollback<bool> guard(m_movingChip, true);
            while (m_labelWidgets.size() > 1)
                deleteLabelWidget(m_labelWidgets.last());
            m_labelWidgets.first()->deleteAllLabel();
        }
        m_lineRows.clear();
        m_currentLine = 0;
        updateLayout();
    } else {
        // Only rows that change get a chip; the counter is written once.
        const bool hide = m_hideTag;
        m_hideTag = false;
        for (int row = 1; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data(Qt::CheckStateRole).toInt() == state)
                continue;
            rows->setData(index, state, Qt::CheckStateRole);
            CMultipleLabelWidget *line = m_currentLine >= 0 && m_currentLine < m_labelWidgets.size()
                ? m_labelWidgets.at(m_currentLine) : nullptr;
            if (!hide || (line && line->labelCount() == 0))
                addCheckedChip(row);
        }
        m_hideTag = hide;
        if (hide && m_currentLine >= 0 && m_currentLine < m_labelWidgets.size()) {
            CMultipleLabelWidget *line = m_labelWidgets.at(m_currentLine);
            const int others = checkedValueCount(nullptr) - 1;
            if (others > 0) {
                if (!m_lineRows.value(line).contains(kCounterIndex)) {
                    line->addLabel(counterText(others), kCounterIndex, false);
                    m_lineRows[line].insert(kCounterIndex);
                } else {
                    line->setLabelContent(kCounterIndex, counterText(others));
                }
            }
        }
    }
    updateSelectAllState();
    updateCombox();
}

void CMultiComboBox::updateSelectAllState()
{
    if (!m_showAll || !dropListView() || !hasSelectAllRow())
        return;
    QAbstractItemModel *rows = dropListView()->model();
    const int count = rows->rowCount();
    if (count < 2)
        return;
    int checked = 0;
    for (int row = 1; row < count; ++row) {
        if (rows->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ++checked;
    }
    const int state = checked == 0 ? Qt::Unchecked : (checked == count - 1 ? Qt::Checked : Qt::PartiallyChecked);
    const QModelIndex first = rows->index(0, 0);
    if (first.data(Qt::CheckStateRole).toInt() != state)
        rows->setData(first, state, Qt::CheckStateRole);
}

void CMultiComboBox::onMultiLabelClosed(int index)
{
    if (index >= 0 && !m_movingChip && dropListView() && dropListView()->isCheckable()
        && dropListView()->model()) {
        QAbstractItemModel *rows = dropListView()->model();
        const QModelIndex row = rows->index(index, 0);
        if (row.isValid() && row.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            rows->setData(row, Qt::Unchecked, Qt::CheckStateRole);
        if (m_multiLine)
            changeLabelWidget(index);
        removeIndexFromMap(index);
        if (m_hideTag) {
            if (CMultipleLabelWidget *line = counterLine())
                updateCounter(line);
        }
        updateSelectAllState();
    }
    updateCombox();
}

void CMultiComboBox::changeLabelWidget(int row)
{
    int from = -1;
    for (int i = 0; i < m_labelWidgets.size(); ++i) {
        if (m_lineRows.value(m_labelWidgets.at(i)).contains(row)) {
            from = i;
            break;
        }
    }
    if (from < 0)
        return;
    int i = from;
    for (; i + 1 < m_labelWidgets.size(); ++i) {
        CMultipleLabelWidget *line = m_labelWidgets.at(i);
        CMultipleLabelWidget *next = m_labelWidgets.at(i + 1);
        const int first = next->firstLabelIndex();
        if (first < 0 || line->labelWidgetWidth() + next->labelWidth(first) > line->width())
            break;
        QString title;
        QString content;
        next->labelContent(first, title, content);
        line->addLabel(content, first, true);
        {
            QScopedValueRollback<bool> guard(m_movingChip, true);
            next->deleteLabel(first);
        }
        removeIndexFromMap(first);
        m_lineRows[line].insert(first);
    }
    if (i + 1 == m_labelWidgets.size() && m_labelWidgets.size() > 1
        && m_labelWidgets.last()->firstLabelIndex() == -1) {
        deleteLabelWidget(m_labelWidgets.last());
        --m_currentLine;
        updateLayout();
    }
}

void CMultiComboBox::removeIndexFromMap(int row)
{
    for (auto it = m_lineRows.begin(); it != m_lineRows.end(); ++it)
        it.value().remove(row);
}

void CMultiComboBox::deleteLabelWidget(CMultipleLabelWidget *line)
{
    const int at = m_labelWidgets.indexOf(line);
    if (at < 0)
        return;
    m_labelWidgets.removeAt(at);
    m_lineRows.remove(line);
    delete line;
}

void CMultiComboBox::deleteAllLabel()
{
    if (QAbstractItemModel *rows = dropListView() ? dropListView()->model() : nullptr) {
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
                rows->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        }
    }
    m_lineRows.clear();
    m_currentLine = 0;
    {
        QScopedValueRollback<bool> guard(m_movingChip, true);
        while (m_labelWidgets.size() > 1)
            deleteLabelWidget(m_labelWidgets.last());
        if (!m_labelWidgets.isEmpty())
            m_labelWidgets.first()->deleteAllLabel();
    }
    updateLayout();
    updateCombox();
}

void CMultiComboBox::onClearClicked()
{
    deleteAllLabel();
    if (clearButton())
        clearButton()->hide();
    if (arrowButton())
        arrowButton()->show();
}

void CMultiComboBox::updateCombox()
{
    if (!lineEdit() || !m_scrollArea)
        return;
    QAbstractItemModel *rows = dropListView() ? dropListView()->model() : nullptr;
    if (rows && GetCheckCount(rows, QModelIndex()) > 0) {
        m_scrollArea->show();
        lineEdit()->hide();
    } else {
        m_scrollArea->hide();
        lineEdit()->show();
        lineEdit()->setFocus(Qt::OtherFocusReason);
    }
}

void CMultiComboBox::onLineOffset(CMultipleLabelWidget *line, int offset)
{
    if (m_multiLine || !m_scrollArea)
        return;
    m_lineOffset = qBound(0, -offset, CStyleProperty::Instance().m_lableWidgetEditWidth);
    QRect area = m_scrollArea->rect();
    area.setLeft(area.left() + m_lineOffset);
    area.setRight(area.right() - ((arrowButton() ? arrowButton()->width() : 0) + 8));
    area.setBottom(area.bottom() - 1);
    line->setGeometry(area);
}

// One notch moves one step: the last step stops at the end.
void CMultiComboBox::scrollChipsBy(int delta)
{
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int step = bar->singleStep();
    if (delta < 0)
        bar->setValue(std::min(bar->value() + step, bar->maximum()));
    else
        bar->setValue(std::max(bar->value() - step, bar->minimum()));
}

bool CMultiComboBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool onArea = m_scrollArea && watched == m_scrollArea;
    const bool onList = dropListView() && watched == dropListView();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (onArea || (lineEdit() && watched == lineEdit()))
            this->event(event);
        break;
    case QEvent::KeyPress:
        if ((onArea || onList) && m_currentLine >= 0 && m_currentLine < m_labelWidgets.size())
            m_labelWidgets.at(m_currentLine)->setEvent(event);
        if (onList && lineEdit())
            static_cast<QObject *>(lineEdit())->event(event);
        break;
    case QEvent::Wheel:
        if (onList && m_scrollArea->isVisible()) {
            const QPoint at = m_scrollArea->mapFromGlobal(QCursor::pos());
            if (at.x() >= 0 && at.x() <= m_scrollArea->width() && at.y() >= 0 && at.y() <= m_scrollArea->height())
                scrollChipsBy(static_cast<QWheelEvent *>(event)->angleDelta().y());
        }
        break;
    default:
        break;
    }
    return CEditComboBox::eventFilter(watched, event);
}

bool CMultiComboBox::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::HoverMove) {
        const bool chips = !m_labelWidgets.isEmpty() && m_labelWidgets.first()->labelCount() > 0;
        if (clearEnable() && isEnabled() && chips && arrowButton() && clearButton()) {
            const QPoint pos = type == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->pos()
                                                         : static_cast<QHoverEvent *>(event)->pos();
            const bool overArrow = arrowButton()->geometry().contains(pos);
            arrowButton()->setVisible(!overArrow);
            clearButton()->setVisible(overArrow);
        }
    } else if (type == QEvent::Leave && arrowButton() && clearButton()) {
        arrowButton()->show();
        clearButton()->hide();
    }
    return CEditComboBox::event(event);
}

void CMultiComboBox::focusInEvent(QFocusEvent *event)
{
    if (m_scrollArea && m_scrollArea->isVisible()) {
        m_scrollArea->setFocus(Qt::OtherFocusReason);
        return;
    }
    CEditComboBox::focusInEvent(event);
}

void CMultiComboBox::resizeEvent(QResizeEvent *event)
{
    CEditComboBox::resizeEvent(event);
    placeChipArea();
}

// Also run before chips go in: a hidden box gets its resize event only when
// shown, and a strip that takes chips while narrower scrolls them away.
void CMultiComboBox::placeChipArea()
{
    if (!m_scrollArea || !m_scrollArea->widget() || !arrowButton())
        return;
    m_scrollArea->resize(size());
    m_scrollArea->setVerMarginRigth(arrowButton()->width());
    const int arrow = arrowButton()->width() + 8;
    QRect area = m_scrollArea->rect().adjusted(0, 1, -arrow, -1);
    // The arrow sits at the left end in right-to-left layouts.
    if (layoutDirection() == Qt::RightToLeft)
        area.moveLeft(arrow);
    if (m_labelWidgets.size() >= m_maxLineCount)
        area.setHeight(std::max(area.height(), int(m_labelWidgets.size()) * lineHeight()));
    QWidget *content = m_scrollArea->widget();
    content->setGeometry(area);
    if (QLayout *layout = content->layout())
        layout->activate();
}

void CMultiComboBox::retranslate()
{
    if (!hasSelectAllRow())
        return;
    RenewDefaultText(this, "allItem", itemText(0), staticMetaObject, QT_TR_NOOP("全部"),
                     [this](const QString &text) { setItemText(0, text); });
}

void CMultiComboBox::changeEvent(QEvent *event)
{
    CEditComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
