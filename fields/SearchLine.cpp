/*
 * Gives a search field a clear button, a search button and, depending on the drop mode, a pop-up
 * list of suggestions. setDropMode builds the list, its row painter and, for CompleteDrop and
 * FilterDrop, a proxy that filters the shared item model. Each text change then passes through
 * onTextChanged, which updates the buttons and padding, sets the pattern of the proxy and may open
 * the list. A picked row ends in itemSelectedEvent, which reports a row number in SearchDrop and
 * the text of the row in the other list modes. Mouse events that reach the open list are
 * translated back to the two buttons by buttonLook.
 */
#include "fields/SearchLine.h"

#include "Button/IconPushButton.h"
#include "foundation/DateFormatPattern.h"
#include "foundation/DropProperty.h"
#include "foundation/SearchProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/BottomButtonListView.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/DropListView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TextDelegate.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {

const QString kSearchIcon = QStringLiteral(":/GuiPublic/Common/common_search.svg");

QString paddingRule(const char *side, int value)
{
    // Style sheets write the "::" of a namespace as "--". The arguments "left" and 24 give
    // "Tovalin--CLineEdit{padding-left:24px;}".
    return QStringLiteral("Tovalin--CLineEdit{padding-%1:%2px;}").arg(QLatin1String(side)).arg(value);
}

int iconMargin()
{
    return CSearchProperty::Instance().m_iconMargin;
}

int buttonWidth()
{
    return CSearchProperty::Instance().m_buttonWidth;
}

// The typed text as a pattern: its metacharacters escaped, the asterisk kept
// as a quantifier. A text that then makes no valid pattern ("*" alone) is
// matched literally instead of hiding every row.
QString searchPattern(const QString &before, const QString &text, const QString &after)
{
    const QString escaped = EscapeRegExpText(text);
    // The typed part is tested alone, without the text put around it. For "*" the fallback yields
    // an escaped asterisk, so rows that contain a real one are found.
    if (QRegExp(escaped).isValid())
        return before + escaped + after;
    return before + QRegExp::escape(text) + after;
}

} // namespace

CSearchLine::CSearchLine(QWidget *parent)
    : CAbstractLineEdit(parent)
{
    m_clearButton = new CIconPushButton(this);
    m_clearButton->setObjectName(QStringLiteral("m_clearButton"));
    // Clicking the button must not take the focus away from the text being typed.
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setFocusProxy(lineEdit());
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->hide();
    connect(m_clearButton, &QPushButton::clicked, this, &CSearchLine::onClearClicked);
    connect(m_clearButton, &QPushButton::clicked, m_clearButton, &QWidget::hide);

    m_searchButton = new CIconPushButton(this);
    m_searchButton->setObjectName(QStringLiteral("m_searchButton"));
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    m_searchButton->setCursor(Qt::ArrowCursor);
    connect(m_searchButton, &QPushButton::clicked, this, &CSearchLine::onSearchClicked);
    // Connected apart from onSearchClicked, because HideSearchBtn cuts only this connection.
    connect(m_searchButton, &QPushButton::clicked, this, &CSearchLine::SignalSearchButtonClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    const int m = iconMargin();
    // The margin belongs at the end where the buttons sit, which is the left side in a
    // right-to-left layout.
    if (layoutDirection() == Qt::RightToLeft)
        layout->setContentsMargins(m, 0, 0, 0);
    else
        layout->setContentsMargins(0, 0, m, 0);
    layout->addStretch();
    layout->addWidget(m_clearButton);
    layout->addWidget(m_searchButton);

    lineEdit()->setPHTextMarginRight(24);
    // The inner edit is the one that finishes editing; its signal is passed on as the signal of
    // this widget.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &QLineEdit::editingFinished);
    connect(this, &QLineEdit::textChanged, this, &CSearchLine::onTextChanged);
    // Slots run in the order of their connection, so listeners of SignalFilterChanged find the
    // list already filtered for the new text.
    connect(this, &QLineEdit::textChanged, this, &CSearchLine::SignalFilterChanged);
}

CSearchLine::~CSearchLine() = default;

void CSearchLine::setDropMode(DropMode mode)
{
    // Set before anything else, since hideListView further down already acts by the new mode.
    m_dropMode = mode;
    if (m_listView) {
        // The pop-up takes its row painter with it.
        m_listView = nullptr;
        m_backGroundDelegate = nullptr;
        CAbstractLineEdit::setView(nullptr);
    }
    // Deleted only after the old list has been given up, so no list in use loses its model. The
    // item model survives a change of mode together with its rows.
    delete m_proxy;
    m_proxy = nullptr;
    if (!m_itemModel)
        m_itemModel = new QStandardItemModel(this);

    auto makeProxy = [this](const QString &pattern) {
        m_proxy = new QSortFilterProxyModel(this);
        m_proxy->setFilterKeyColumn(0);
        m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_proxy->setSourceModel(m_itemModel);
        // Ignores case like the later patterns. "^$" lets only rows with empty text through, so
        // completion starts with no suggestions, while an empty pattern lets every row through.
        m_proxy->setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive));
        return m_proxy;
    };
    auto textDelegate = [](CDropListView *view, int flags) {
        // The list is the parent, so the painter is destroyed together with it.
        auto *delegate = new CTextDelegate(view);
        delegate->setTextModeFlags(flags);
        view->setBackGroundDelegate(delegate);
        return delegate;
    };

    switch (mode) {
    case NoDrop:
        break;
    case SearchDrop:
        m_listView = new CDropListView(this);
        m_listView->setModel(m_itemModel);
        m_listView->setBackGroundDelegate(new CComplexDelegate(m_listView));
        setItemEmptyDrop(false);
        break;
    case BottomButtonDrop: {
        auto *view = new CBottomButtonListView(this);
        m_listView = view;
        m_listView->setModel(m_itemModel);
        auto *delegate = new CBackgroundDelegate(m_listView);
        m_listView->setBackGroundDelegate(delegate);
        // After installing: the list gives every painter all four corners.
        delegate->setRadiusPos(3);
        connect(view, &CBottomButtonListView::signalBottomButtonClicked, this,
                &CSearchLine::signalBottomButtonClicked);
        break;
    }
    case TextDrop:
        m_listView = new CDropListView(this);
        m_listView->setModel(m_itemModel);
        textDelegate(m_listView, 2);
        setItemEmptyDrop(false);
        break;
    case CompleteDrop:
        m_listView = new CDropListView(this);
        m_listView->setModel(makeProxy(QStringLiteral("^$")));
        m_backGroundDelegate = textDelegate(m_listView, 4);
        setItemEmptyDrop(false);
        break;
    case FilterDrop: {
        // A widget holds one layout at a time, so the old one has to go before another can be
        // installed. Deleting it leaves the buttons alive, and they are placed anew with the
        // search button in front.
        delete layout();
        auto *layout = new QHBoxLayout(this);
        const int m = iconMargin();
        layout->setContentsMargins(m, 0, m, 0);
        layout->addWidget(m_searchButton);
        layout->addStretch();
        layout->addWidget(m_clearButton);
        setPHTextMarginLeft(5 * m);
        lineEdit()->setStyleSheet(paddingRule("left", buttonWidth()));
        lineEdit()->setPHTextMarginRight(0);
        // Here the button is only an icon in front of the text. Being disabled also makes
        // buttonLook pass over it.
        m_searchButton->setEnabled(false);
        m_listView = new CDropListView(this);
        m_listView->setModel(makeProxy(QString()));
        m_backGroundDelegate = textDelegate(m_listView, 1);
        setItemEmptyDrop(true);
        m_listView->setContentViewShow(true);
        break;
    }
    }

    if (m_listView) {
        // Lets eventFilter see the mouse events of the list, which buttonLook needs for the two
        // buttons.
        m_listView->installEventFilter(this);
        hideListView();
        CAbstractLineEdit::setView(m_listView);
        // The base class gets the unfiltered item model even where the list shows the proxy.
        CAbstractLineEdit::setModel(m_itemModel);
    }
}

void CSearchLine::HideSearchBtn(bool hide)
{
    // Repeated calls with the same value stop here, so the button is not taken out or added twice.
    if (hide == m_searchHidden)
        return;
    // onTextChanged and hideListView read this flag too; without it they would bring the hidden
    // button back.
    m_searchHidden = hide;
    if (!m_searchButton)
        return;
    if (hide) {
        disconnect(m_searchButton, &QPushButton::clicked, this, &CSearchLine::SignalSearchButtonClicked);
        if (layout())
            layout()->removeWidget(m_searchButton);
        m_searchButton->hide();
    } else {
        // The unique connection keeps one click from being reported twice.
        connect(m_searchButton, &QPushButton::clicked, this, &CSearchLine::SignalSearchButtonClicked,
                Qt::UniqueConnection);
        if (layout())
            layout()->addWidget(m_searchButton);
        m_searchButton->show();
    }
}

void CSearchLine::SetOutBorders(int left, int top, int right, int bottom)
{
    QString sheet;
    const std::pair<const char *, int> sides[] = {{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}};
    for (const auto &side : sides) {
        // A negative width leaves that side out. The widths 1, -1, 1 and 0 for left, top, right
        // and bottom give rules for left, right and bottom only; with four negative values the
        // sheet is empty.
        if (side.second >= 0)
            sheet += QStringLiteral("QLineEdit { border-%1: %2px;}").arg(QLatin1String(side.first)).arg(side.second);
    }
    setStyleSheet(sheet);
    // Takes the widget out of the style and back in, so that the new borders are worked out at
    // once.
    style()->unpolish(this);
    style()->polish(this);
}

void CSearchLine::setBottomButtonText(const QString &text)
{
    if (m_dropMode != BottomButtonDrop)
        return;
    // The cast gives null when setListView has put another kind of list in place; the text is then
    // dropped.
    if (auto *view = qobject_cast<CBottomButtonListView *>(m_listView))
        view->setButtonText(text);
}

void CSearchLine::setContentText(const QString &text)
{
    if (m_listView)
        m_listView->setContentText(text);
}

void CSearchLine::setContentViewShow(bool show)
{
    if (!m_listView)
        return;
    setItemEmptyDrop(show);
    m_listView->setContentViewShow(show);
}

void CSearchLine::insertItem(int row, const QString &text)
{
    // Rows can be added only once setDropMode or setListView has provided a model.
    if (!m_itemModel)
        return;
    auto *item = new QStandardItem(text);
    // The mode at the time of insertion decides. Rows added in another mode do not gain the icon
    // later.
    if (m_dropMode == SearchDrop)
        item->setData(kSearchIcon, PixmapRole);
    // The model takes ownership of the item.
    m_itemModel->insertRow(row, item);
}

void CSearchLine::setBackGroundDelegate(CBackgroundDelegate *delegate)
{
    if (!delegate || delegate == m_backGroundDelegate)
        return;
    // Remembered even when there is no list yet; setListView installs it on the list it is given.
    m_backGroundDelegate = delegate;
    if (m_listView)
        m_listView->setBackGroundDelegate(delegate);
}

void CSearchLine::setListView(CDropListView *view, QStandardItemModel *model)
{
    if (!view || view == m_listView || !model)
        return;
    // A painter made for the pop-up being replaced dies with it and paints
    // for that pop-up only: the new view starts without it.
    if (m_backGroundDelegate && m_backGroundDelegate->parent() == m_listView)
        m_backGroundDelegate = nullptr;
    m_listView = view;
    m_itemModel = model;
    if (m_backGroundDelegate) {
        // From here on the painter belongs to the new list and is destroyed with it.
        m_backGroundDelegate->setParent(view);
        view->setBackGroundDelegate(m_backGroundDelegate);
    }
    view->setModel(model);
    CAbstractLineEdit::setView(view);
    CAbstractLineEdit::setModel(model);
}

void CSearchLine::onTextChanged(QString text)
{
    m_clearButton->setVisible(!text.isEmpty());
    // The search icon gives way to the clear button as soon as there is text, and stays away if
    // the caller has hidden it.
    const bool searchShown = text.isEmpty() && !m_searchHidden;
    if (m_dropMode == SearchDrop) {
        m_searchButton->setVisible(searchShown);
        if (m_listView && !m_listView->isVisible() && !text.isEmpty())
            showListView();
        if (text.isEmpty())
            hideListView();
    } else if (m_dropMode == FilterDrop) {
        // The padding follows the visible button: on the left for the search icon of an empty
        // field, on the right for the clear button. A button width of 20 and a margin of 4 reserve
        // 24 pixels on the right.
        lineEdit()->setStyleSheet(text.isEmpty() ? paddingRule("left", buttonWidth())
                                                 : paddingRule("right", buttonWidth() + iconMargin()));
        m_searchButton->setVisible(searchShown);
    }
    if ((m_dropMode == CompleteDrop || m_dropMode == FilterDrop) && m_proxy && m_listView) {
        const bool complete = m_dropMode == CompleteDrop;
        // A new pattern renumbers the rows, so the old current row would point at a different
        // entry.
        setCurrentIndex(-1);
        if (complete)
            m_listView->setBackTextBoldText(text);
        else
            m_listView->setHighLightText(text);
        // Completion wants rows that start with the text and go on with a word character: "ab"
        // finds "abc" but not "ab" itself, which has nothing left to complete. Filtering accepts
        // the text anywhere in the row. Without text, completion goes back to "^$" and filtering
        // to all rows.
        QString pattern;
        if (text.isEmpty())
            pattern = complete ? QStringLiteral("^$") : QString();
        else if (complete)
            pattern = searchPattern(QStringLiteral("^"), text, QStringLiteral("\\w"));
        else
            pattern = searchPattern(QString(), text, QString());
        m_proxy->setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive));
        m_listView->updateView();
        // Only completion opens the list from here, and only if it has something to suggest.
        if (complete && m_proxy->rowCount() > 0)
            showListView();
    }
}

void CSearchLine::showListView()
{
    if (m_dropMode == SearchDrop && text().isEmpty())
        return;
    if (m_dropMode == FilterDrop && m_proxy) {
        // The pattern goes first, because mapFromSource gives an invalid index for a row that is
        // filtered out, and the earlier choice would not be marked.
        m_proxy->setFilterRegExp(QRegExp(QString(), Qt::CaseInsensitive));
        const QModelIndex chosen = m_chosenIndex.isValid() ? m_proxy->mapFromSource(m_chosenIndex) : QModelIndex();
        setCurrentIndex(chosen.isValid() ? chosen.row() : -1);
    }
    if (m_dropMode == SearchDrop) {
        lineEdit()->setStyleSheet(paddingRule("right", iconMargin() + buttonWidth()));
        m_searchButton->hide();
        // Without a current row the first one is preselected.
        if (currentIndex() < 0)
            setCurrentIndex(0);
    }
    CAbstractLineEdit::showListView();
}

void CSearchLine::hideListView()
{
    if (m_dropMode == SearchDrop) {
        // Undoes what showListView changed for this mode: the padding and the hidden search
        // button.
        lineEdit()->setStyleSheet(QString());
        if (!m_searchHidden)
            m_searchButton->show();
    }
    CAbstractLineEdit::hideListView();
}

void CSearchLine::itemSelectedEvent(const QModelIndex &index)
{
    switch (m_dropMode) {
    case SearchDrop:
        // Only the row is reported; the typed text stays as it is. An invalid index gives -1, the
        // value also sent for Enter and for the search button.
        emit signalSearch(index.row());
        break;
    case BottomButtonDrop:
    case TextDrop:
        if (index.isValid()) {
            const QString chosen = index.data(Qt::DisplayRole).toString();
            lineEdit()->setText(chosen);
            emit signalSearchText(chosen);
        }
        break;
    case CompleteDrop:
    case FilterDrop:
        if (m_proxy && index.isValid()) {
            // Read before the text refilters the proxy under the index.
            const QString chosen = index.data(Qt::DisplayRole).toString();
            // Mapped while the index still fits the proxy; the source index stays usable after
            // setText has changed the filter, and showListView maps it back at the next opening.
            const QModelIndex source = m_proxy->mapToSource(index);
            lineEdit()->setText(chosen);
            m_chosenIndex = source;
            emit signalSearchText(chosen);
        }
        break;
    case NoDrop:
        break;
    }
    if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    CAbstractLineEdit::itemSelectedEvent(index);
}

void CSearchLine::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // -1 says that no row was picked. The key is not handed on to QLineEdit.
        emit signalSearch(-1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CSearchLine::onSearchClicked()
{
    emit signalSearch(-1);
}

void CSearchLine::onClearClicked()
{
    lineEdit()->clear();
    hideListView();
    if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    setCurrentIndex(-1);
    // Sent last, so listeners find the field empty and the list closed.
    emit signalClearClicked();
}

void CSearchLine::buttonLook(QEvent *event)
{
    // Hover and mouse events carry their position in different classes. With a field 30 pixels
    // high and a drop margin of 4, a pointer at y -20 above the list becomes y 14 inside the
    // field.
    QPoint at;
    if (event->type() == QEvent::HoverMove)
        at = static_cast<QHoverEvent *>(event)->pos();
    else
        at = static_cast<QMouseEvent *>(event)->pos();
    // A point of the pop-up lying under the field, in the field's terms.
    at.ry() += height() + CDropProperty::Instance().m_dropMargin;
    const QEvent::Type type = event->type();
    if (m_searchButton->isVisible() && m_searchButton->isEnabled()) {
        const QColor colour = type == QEvent::MouseButtonPress ? m_searchPressColor : m_searchHoverColor;
        // The plain look returns when the pointer is off the button, on release, or when no valid
        // colour is set for the state.
        if (!m_searchButton->geometry().contains(at) || type == QEvent::MouseButtonRelease || !colour.isValid())
            m_searchButton->setStyleSheet(QString());
        else
            m_searchButton->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name(QColor::HexArgb)));
    }
    if (m_clearButton->isVisible()) {
        if (!m_clearButton->geometry().contains(at)) {
            m_clearButton->setStyleSheet(QString());
        } else if (type == QEvent::MouseButtonRelease) {
            // The list received this release, not the button, so no clicked signal follows and the
            // clearing is called directly. The look is reset before the button disappears.
            m_clearButton->setStyleSheet(QString());
            onClearClicked();
        } else {
            const QString image = type == QEvent::MouseButtonPress ? m_clearPressImg : m_clearHoverImg;
            m_clearButton->setStyleSheet(image.isEmpty() ? QString() : QStringLiteral("image: url(%1);").arg(image));
        }
    }
}

bool CSearchLine::eventFilter(QObject *watched, QEvent *event)
{
    // Only restyles or clears and does not swallow the event; the base class filter still decides
    // whether the list gets it.
    if (watched == m_listView && m_listView
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::HoverMove))
        buttonLook(event);
    return CAbstractLineEdit::eventFilter(watched, event);
}

} // namespace Tovalin
