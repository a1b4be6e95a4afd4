/*
 * Runs a search field that gathers title and keyword pairs as chips. Text typed in the field or
 * between chips reaches onMultiSearchTextChanged, which stores it in m_searchText and opens the
 * title list; choosing a row sends it to itemSelectedEvent, which records the pair in m_labels and
 * adds a chip under the same number. The first chip hides the plain edit and makes the field
 * read-only, and leaveChips undoes this once the last chip is closed or all are cleared. m_labels
 * and the chip strip must stay in step, because a chip's number is its key in the map.
 * m_stripOffset carries the strip's position between placeStrip and resizeEvent.
 */
#include "fields/MultiSearchLine.h"

#include "Button/IconPushButton.h"
#include "fields/MultipleLabelWidget.h"
#include "foundation/CustomBorder.h"
#include "foundation/DropProperty.h"
#include "foundation/SearchProperty.h"
#include "foundation/StyleProperty.h"
#include "itemviews/DropListView.h"
#include "itemviews/TextDelegate.h"
#include "widgets/LineEdit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

namespace {

// The keyword is drawn after every title row.
constexpr int kBackAffixMode = 0x10;
// Treated the same as Return and Enter in eventFilter.
constexpr int kSelectKey = 0x01010000;

int editWidth()
{
    return CStyleProperty::Instance().m_lableWidgetEditWidth;
}

int editPadding()
{
    return CStyleProperty::Instance().m_lableWidgetPadding;
}

// Width kept free at the trailing end of the strip: with a margin of 8 and a button width of 20, 8
// + 2 * 20 = 48 pixels.
int buttonsWidth()
{
    const CSearchProperty &search = CSearchProperty::Instance();
    return search.m_iconMargin + 2 * search.m_buttonWidth;
}

} // namespace

CMultiSearchLine::CMultiSearchLine(QWidget *parent)
    : CSearchLine(parent)
{
    initSubControl();
}

CMultiSearchLine::~CMultiSearchLine() = default;

void CMultiSearchLine::initSubControl()
{
    auto *view = new CDropListView(this);
    auto *model = new QStandardItemModel(this);
    view->setFocusProxy(this);
    setListView(view, model);

    m_delegate = new CTextDelegate(view);
    m_delegate->setTextModeFlags(kBackAffixMode);
    m_delegate->setNoramlTextColor(m_multiSearchTextColor);
    setBackGroundDelegate(m_delegate);

    m_labelWidget = new CMultipleLabelWidget(this);
    m_labelWidget->hide();
    m_labelWidget->installEventFilter(this);
    m_labelWidget->setFocusProxy(view);
    connect(m_labelWidget, &CMultipleLabelWidget::labelClosed, this, &CMultiSearchLine::onMultiLabelClosed);
    connect(m_labelWidget, &CMultipleLabelWidget::lineEditPressed, this, &CMultiSearchLine::onMultiLineEditPressed);
    connect(m_labelWidget, &CMultipleLabelWidget::textChanged, this, &CMultiSearchLine::onMultiSearchTextChanged);
    // The focused edit decides both the strip's offset and the border colour, so a focus change
    // needs a new placement and a repaint.
    connect(m_labelWidget, &CMultipleLabelWidget::focusChanged, this, [this] {
        placeStrip();
        update();
    });
    connect(m_labelWidget, &CMultipleLabelWidget::contentOffset, this, [this] { placeStrip(); });
    if (clearButton())
        connect(clearButton(), &QAbstractButton::clicked, this, &CMultiSearchLine::onClearClicked);

    m_border = new CCustomBorder(this);
    m_border->setDrawBorderWidget(this);

    if (CLineEdit *edit = lineEdit()) {
        // paintEvent picks the border colour from this edit's focus, hence the repaint on both
        // focus in and focus out.
        connect(edit, &CLineEdit::SignalFocusIn, this, [this] { update(); });
        connect(edit, &CLineEdit::SignalFousOut, this, [this] { update(); });
    }
    connect(this, &QLineEdit::textChanged, this, &CMultiSearchLine::onMultiSearchTextChanged);
}

void CMultiSearchLine::addSearchTitle(const QString &title, const QString &caption)
{
    addItem(title);
    // Captions are keyed by title, so registering a title again replaces its caption for chips
    // added later. itemSelectedEvent looks the caption up by the row's display text.
    m_titleCaptions.insert(title, caption);
}

void CMultiSearchLine::getLabelList(QList<LabelInfo> &list) const
{
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        list.append(it.value());
}

void CMultiSearchLine::setMultiSearchTextColor(const QColor &color)
{
    m_multiSearchTextColor = color;
    if (m_delegate)
        m_delegate->setNoramlTextColor(color);
}

void CMultiSearchLine::onMultiSearchTextChanged(QString text)
{
    // Stored before the early returns, so that emptied text also empties m_searchText and
    // showListView then refuses to open.
    m_searchText = text;
    CDropListView *view = listView();
    if (!view || !m_labelWidget)
        return;
    if (m_labelWidget->isVisible())
        m_labelWidget->clearLineEdits(false);
    if (text.isEmpty()) {
        hideListView();
        return;
    }
    view->setBackAffixText(text);
    view->updateView();
    // Remembered before the list opens, so showListView can hand the focus back to the edit being
    // typed in. The QPointer turns null if that edit is destroyed meanwhile.
    m_keywordEdit = m_labelWidget->focusLineEdit();
    showListView();
}

void CMultiSearchLine::onMultiLineEditPressed()
{
    // A press on an edit that is still empty opens nothing, as there is no keyword to pair with a
    // title.
    if (m_labelWidget && m_labelWidget->focusLineEdit() && !m_labelWidget->focusLineEdit()->text().isEmpty())
        showListView();
}

void CMultiSearchLine::showListView()
{
    // Nothing to list the titles with.
    if (m_searchText.isEmpty())
        return;
    CSearchLine::showListView();
    if (m_labelWidget && m_labelWidget->isVisible()) {
        // The strip has a focus proxy, so focusing it alone does not reach the edit; the keyword
        // edit is focused explicitly afterwards.
        m_labelWidget->setFocus(Qt::OtherFocusReason);
        if (m_keywordEdit)
            m_keywordEdit->setFocus(Qt::OtherFocusReason);
    }
}

void CMultiSearchLine::mousePressEvent(QMouseEvent *event)
{
    // The qualified calls pick a fixed base handler and skip the overrides of the classes in
    // between; which one runs depends on whether the field holds text.
    if (text().isEmpty())
        QLineEdit::mousePressEvent(event);
    else
        CAbstractLineEdit::mousePressEvent(event);
}

// Turns the chosen row and the current keyword into a chip. An invalid index adds no chip, but the
// base handler still runs.
void CMultiSearchLine::itemSelectedEvent(const QModelIndex &index)
{
    if (m_labelWidget && index.isValid()) {
        const QString title = index.data(Qt::DisplayRole).toString();
        // Copied first, because a text change raised by the steps below would overwrite
        // m_searchText before the signal is emitted.
        const QString keyword = m_searchText;
        // Looked up before the new pair is inserted, otherwise the search could find the new chip
        // itself.
        int existing = -1;
        for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it) {
            if (it.value().text == keyword && it.value().title == title) {
                existing = it.key();
                break;
            }
        }
        // Takes the lowest free number: with chips 0, 1 and 3 the new one becomes 2. Map order is
        // therefore not always the order of entry.
        int chip = 0;
        while (m_labels.contains(chip))
            ++chip;
        LabelInfo info;
        info.index = index.row();
        info.title = title;
        info.text = keyword;
        m_labels.insert(chip, info);
        m_labelWidget->addLabelInFocus(m_titleCaptions.value(title), keyword, chip, true);
        m_labelWidget->show();
        setReadOnly(true);
        // The older duplicate goes only after its replacement is in m_labels, so if the deletion
        // raises labelClosed the map is not empty and onMultiLabelClosed does not leave chip mode.
        // The focused edit is noted beforehand and focused again.
        if (existing >= 0) {
            QLineEdit *focused = m_labelWidget->focusLineEdit();
            m_labelWidget->deleteLabel(existing);
            if (focused)
                focused->setFocus(Qt::OtherFocusReason);
        }
        if (CLineEdit *edit = lineEdit()) {
            edit->setText(QString());
            edit->hide();
        }
        if (clearButton())
            clearButton()->show();
        emit signalSearchMulti(index.row(), title, keyword);
    }
    CAbstractLineEdit::itemSelectedEvent(index);
}

void CMultiSearchLine::onMultiLabelClosed(int index)
{
    m_labels.remove(index);
    if (!m_labels.isEmpty())
        return;
    leaveChips();
}

// Returns to plain typing by reversing what itemSelectedEvent switched. The edit is shown before
// it is focused, since a hidden widget cannot take the focus at once.
void CMultiSearchLine::leaveChips()
{
    if (CLineEdit *edit = lineEdit()) {
        edit->show();
        edit->setFocus(Qt::OtherFocusReason);
    }
    if (m_labelWidget)
        m_labelWidget->hide();
    setReadOnly(false);
    if (clearButton())
        clearButton()->hide();
}

void CMultiSearchLine::onClearClicked()
{
    if (!m_labelWidget)
        return;
    m_labelWidget->deleteAllLabel();
    m_labels.clear();
    leaveChips();
}

bool CMultiSearchLine::eventFilter(QObject *watched, QEvent *event)
{
    CDropListView *view = listView();
    if (view && watched == view && event->type() == QEvent::KeyPress && m_labelWidget && m_labelWidget->isVisible()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys that arrive at the list are also handed to the focused chip edit, so typing goes on
        // while the list is open.
        if (QLineEdit *edit = m_labelWidget->focusLineEdit())
            static_cast<QObject *>(edit)->event(key);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case kSelectKey:
            itemSelectedEvent(view->currentIndex());
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            m_labelWidget->setEvent(event);
            break;
        default:
            break;
        }
        // The list moves its own selection.
        return false;
    }
    if (m_labelWidget && watched == m_labelWidget) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            m_labelWidget->setFocusInLastLineEdit();
            m_labelWidget->clearLineEdits(false);
        } else if (event->type() == QEvent::Show && layoutDirection() == Qt::RightToLeft) {
            // Mirrors the strip within the field: in a field 300 wide, a strip 250 wide at x 10
            // moves to 300 - 250 - 10 = 40.
            m_labelWidget->move(width() - m_labelWidget->width() - m_labelWidget->x(), m_labelWidget->y());
        }
    }
    return CSearchLine::eventFilter(watched, event);
}

int CMultiSearchLine::stripAdjust() const
{
    return buttonsWidth();
}

// Recomputes the strip's offset, from 0 to the edit width w, and lays the strip out. With no
// focused edit the former offset stays.
void CMultiSearchLine::placeStrip()
{
    if (!m_labelWidget)
        return;
    const int w = editWidth();
    const int old = m_stripOffset;
    if (QLineEdit *edit = m_labelWidget->focusLineEdit())
        m_stripOffset = m_labelWidget->totalOffset() <= -w ? edit->x() : 0;
    m_stripOffset = qBound(0, m_stripOffset, w);
    const int a = buttonsWidth();
    const int p = editPadding();
    // From left to right, with w 50, padding 4 and buttons 48, offset 0 starts the strip at x -46,
    // where the field clips it, and offset 50 starts it at x 4. The right-to-left branch is the
    // mirror image.
    if (layoutDirection() == Qt::RightToLeft)
        m_labelWidget->setGeometry(rect().adjusted(m_stripOffset + a, 1, w - m_stripOffset - p, -1));
    else
        m_labelWidget->setGeometry(rect().adjusted(m_stripOffset - w + p, 1, -(m_stripOffset + a), -1));
    // Passes the change of offset on to the chips: going from 0 to 50 moves the list by -50.
    if (old < w && m_stripOffset > 0)
        m_labelWidget->listMove(old - m_stripOffset, false);
}

void CMultiSearchLine::resizeEvent(QResizeEvent *event)
{
    // Uses the offset last set by placeStrip without recomputing it.
    CAbstractLineEdit::resizeEvent(event);
    const int w = editWidth();
    const int a = stripAdjust();
    const int p = editPadding();
    if (m_labelWidget) {
        if (layoutDirection() == Qt::RightToLeft)
            m_labelWidget->setGeometry(rect().adjusted(a, 1, w - m_stripOffset - p, -1));
        else
            m_labelWidget->setGeometry(rect().adjusted(m_stripOffset - w + p, 1, -a, -1));
    }
    if (CLineEdit *edit = lineEdit()) {
        // The one pixel inset keeps the child from covering the border that paintEvent draws on
        // the field.
        edit->setGeometry(rect().adjusted(1, 1, -1, -1));
        edit->setFixedHeight(height() - 2);
    }
}

void CMultiSearchLine::paintEvent(QPaintEvent *event)
{
    CLineEdit::paintEvent(event);
    // A disabled field gets the base painting only.
    if (!isEnabled() || !m_border)
        return;
    CCustomBorder::st_boder_style style;
    style.width = 1;
    style.radius = CDropProperty::Instance().m_dropRadius;
    // Focus in the plain edit or in a visible strip's edit counts as pressed, and this colour wins
    // over hover.
    bool pressed = lineEdit() && lineEdit()->hasFocus();
    if (!pressed && m_labelWidget && m_labelWidget->isVisible())
        pressed = m_labelWidget->focusLineEdit() != nullptr;
    style.color = pressed ? m_multiSearchBdPress : (underMouse() ? m_multiSearchBdHover : m_multiSearchBdNormal);
    QPainter painter(this);
    m_border->paintBorder(&painter, style, rect());
}

} // namespace Tovalin
