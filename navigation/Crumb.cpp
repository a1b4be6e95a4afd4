#include "navigation/Crumb.h"

#include "dialogs/PopoverDialog.h"
#include "foundation/StyleSheetManager.h"
#include "navigation/CrumbEllipse.h"
#include "navigation/CrumbSeparator.h"
#include "navigation/CrumbTitle.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace Tovalin {

namespace {

const int kSeparatorWidth = 11;
const int kSpacing = 8;
const int kEllipsisWidth = 24;
const int kListRowHeight = 32;
const int kMinListWidth = 120;

QString barTitleSheet(int height)
{
    return QStringLiteral("Tovalin--CCrumbTitle{padding-left: %1px;\n                        padding-right: %2px;"
                          "height: %3px;}Tovalin--CCrumbTitle:hover{background-color: transparent;}")
        .arg(0)
        .arg(0)
        .arg(height);
}

QString listTitleSheet()
{
    return TransStyleSheetMark(
        QStringLiteral("Tovalin--CCrumbTitle{padding-left: %1px;\n                        padding-right: %2px;"
                       "min-height: %3px;max-height: %4px;}\n                        "
                       "Tovalin--CCrumbTitle:hover{background-color: neutral7;}")
            .arg(8)
            .arg(8)
            .arg(32)
            .arg(32),
        true);
}

QString colorSheet(const char *word)
{
    return TransStyleSheetMark(QStringLiteral("Tovalin--CCrumbTitle{color: %1;}").arg(QLatin1String(word)), true);
}

QHBoxLayout *newRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

CCrumb::CCrumb(QWidget *parent)
    : QFrame(parent)
{
    createEllipse();
    setFixedSize(500, 24);
}

CCrumb::~CCrumb() = default;

void CCrumb::createEllipse()
{
    m_ellipsis = new CCrumbEllipse(this);
    m_ellipsis->hide();
    m_ellipsis->installEventFilter(this);
    if (m_pressEnabled)
        connect(m_ellipsis, &CCrumbEllipse::pressEllipse, this, &CCrumb::on_pressEllipse);
}

// Hidden and cut off now, deleted by the event loop: the widget may be the
// one whose press handler is running (a host rebuilding the path from
// sig_nodeSelected).
void CCrumb::discard(QWidget *widget)
{
    if (!widget)
        return;
    widget->disconnect(this);
    disconnect(widget);
    widget->removeEventFilter(this);
    widget->hide();
    widget->deleteLater();
}

void CCrumb::discardTitle(CCrumbTitle *title)
{
    disconnect(this, &CCrumb::sig_drawUnderline, title, nullptr);
    discard(title);
}

CCrumbTitle *CCrumb::createTitle(int index, const QString &text)
{
    auto *title = new CCrumbTitle(this);
    title->setIndex(index);
    connect(title, &CCrumbTitle::pressTitleIndex, this, &CCrumb::on_PressNode);
    connect(title, &CCrumbTitle::releaseTitleIndex, this, &CCrumb::on_ReleaseNode);
    connect(title, &CCrumbTitle::enterTitleIndex, this, &CCrumb::on_EnterNode);
    connect(title, &CCrumbTitle::leaveTitleIndex, this, &CCrumb::on_LeaveNode);
    connect(this, SIGNAL(sig_drawUnderline(bool, int, bool)), title, SLOT(on_drawUnderline(bool, int, bool)));
    title->setFullText(text);
    title->setText(text);
    return title;
}

void CCrumb::appendSeparatorIfNeeded()
{
    if (m_titles.size() > 1)
        m_separators.append(new CCrumbSeparator(this));
}

void CCrumb::addNode(const QString &text)
{
    m_titles.append(createTitle(m_titles.size(), text));
    appendSeparatorIfNeeded();
}

void CCrumb::insertNode(int index, const QString &text)
{
    for (int i = index; i < m_titles.size(); ++i)
        m_titles.at(i)->setIndex(i + 1);
    m_titles.insert(index, createTitle(index, text));
    appendSeparatorIfNeeded();
}

void CCrumb::addCrumbNode(const QString &text)
{
    addNode(text);
    setCrumbLayout(-1);
}

void CCrumb::addCrumbNodeList(const QStringList &texts)
{
    for (const QString &text : texts)
        addNode(text);
    setCrumbLayout(-1);
}

void CCrumb::creatCrumb(const QStringList &texts)
{
    addCrumbNodeList(texts);
}

void CCrumb::insertCrumbNode(int index, const QString &text)
{
    if (index >= m_titles.size())
        addNode(text);
    else
        insertNode(qMax(index, 0), text);
    setCrumbLayout(-1);
}

void CCrumb::insertCrumbNodeList(int index, const QStringList &texts)
{
    for (int k = 0; k < texts.size(); ++k) {
        if (index >= m_titles.size())
            addNode(texts.at(k));
        else
            insertNode(index < 0 ? k : index + k, texts.at(k));
    }
    setCrumbLayout(-1);
}

void CCrumb::removeAt(int index)
{
    if (m_titles.isEmpty())
        return;
    index = qBound(0, index, m_titles.size() - 1);
    discardTitle(m_titles.takeAt(index));
    for (int i = 0; i < m_titles.size(); ++i)
        m_titles.at(i)->setIndex(i);
    if (!m_separators.isEmpty())
        discard(m_separators.takeLast());
    if (m_titles.isEmpty()) {
        // Nothing left to fold.
        resetContentWndLayout();
        delete layout();
        m_foldedCount = 0;
        if (m_popup)
            m_popup->hide();
        if (m_ellipsis)
            m_ellipsis->hide();
        return;
    }
    setCrumbLayout(-1);
}

void CCrumb::clearCrumb()
{
    if (m_titles.isEmpty())
        return;
    delete layout();
    resetContentWndLayout();
    for (CCrumbTitle *title : qAsConst(m_titles))
        discardTitle(title);
    m_titles.clear();
    for (CCrumbSeparator *separator : qAsConst(m_separators))
        discard(separator);
    m_separators.clear();
    // The list and its content are children of the ellipsis and go with it.
    if (m_popup) {
        m_popup->removeEventFilter(this);
        m_popup->hide();
    }
    discard(m_ellipsis);
    m_ellipsis = nullptr;
    m_popup = nullptr;
    m_popupContent = nullptr;
    m_foldedCount = 0;
}

QStringList CCrumb::getCrumbList() const
{
    QStringList texts;
    for (const CCrumbTitle *title : m_titles)
        texts << title->text();
    return texts;
}

void CCrumb::showByCrumbIndex(int index)
{
    if (index > m_titles.size() - 1)
        return;
    setCrumbLayout(index);
    if (m_popup && m_popup->isVisible() && m_foldedCount == 0)
        m_popup->hide();
}

void CCrumb::showByQStringList(const QStringList &texts)
{
    if (texts.size() > m_titles.size())
        return;
    for (int k = 0; k < texts.size(); ++k)
        m_titles.at(k)->setFullText(texts.at(k));
    setCrumbLayout(texts.size() - 1);
}

void CCrumb::setCrumbPressEnable(bool enable)
{
    if (m_ellipsis) {
        if (m_pressEnabled)
            disconnect(m_ellipsis, &CCrumbEllipse::pressEllipse, this, &CCrumb::on_pressEllipse);
        if (enable)
            connect(m_ellipsis, &CCrumbEllipse::pressEllipse, this, &CCrumb::on_pressEllipse);
    }
    m_pressEnabled = enable;
    setCrumbLayout(-1);
}

int CCrumb::getCrumbLen() const
{
    int width = 0;
    for (const CCrumbTitle *title : m_titles) {
        if (!title->isHidden())
            width += title->sizeHint().width();
    }
    return width + m_separators.size() * (kSeparatorWidth + kSpacing);
}

int CCrumb::lastVisibleIndex() const
{
    for (int i = m_titles.size() - 1; i >= 0; --i) {
        if (!m_titles.at(i)->isHidden())
            return i;
    }
    return -1;
}

void CCrumb::resetContentWndLayout()
{
    if (m_popupContent)
        delete m_popupContent->layout();
}

void CCrumb::setCrumbLayout(int lastShownIndex)
{
    if (m_titles.isEmpty())
        return;
    m_laidOutWidth = width();
    m_laidOutLast = lastShownIndex;
    delete layout();
    resetContentWndLayout();

    const QString sheet = barTitleSheet(height());
    for (CCrumbTitle *title : qAsConst(m_titles)) {
        if (title->parentWidget() != this)
            title->setParent(this);
        title->show();
        title->setLayoutSheet(sheet);
        title->setColorSheet(QString());
        title->refreshText();
    }
    for (CCrumbSeparator *separator : qAsConst(m_separators))
        separator->show();
    if (lastShownIndex >= 0) {
        for (int i = lastShownIndex + 1; i < m_titles.size(); ++i) {
            m_titles.at(i)->hide();
            m_separators.at(i - 1)->hide();
        }
    }

    m_foldedCount = 0;
    int needed = getCrumbLen();
    if (needed > width()) {
        while (needed + kEllipsisWidth > width() && m_foldedCount + 1 < m_titles.size()) {
            needed -= m_titles.at(m_foldedCount + 1)->sizeHint().width() + kSeparatorWidth;
            ++m_foldedCount;
        }
    }
    if (m_foldedCount == 0) {
        // Everything fits, or only the first title is left and nothing can fold.
        if (m_ellipsis)
            m_ellipsis->hide();
        if (m_popup)
            m_popup->hide();
        m_foldedCount = 0;
        QHBoxLayout *row = newRow(this);
        for (int i = 0; i < m_titles.size(); ++i) {
            row->addWidget(m_titles.at(i));
            if (i < m_separators.size())
                row->addWidget(m_separators.at(i));
        }
        row->addStretch();
        markLastVisibleTitle();
        return;
    }

    if (!m_ellipsis)
        createEllipse();
    if (!m_popup) {
        m_popup = new CPopoverDialog(m_ellipsis, CPopoverDialog::BottomCenter);
        m_popup->installEventFilter(this);
        if (m_pressEnabled) {
            m_popup->setPopoverDirection(CPopoverDialog::BottomLeft);
        } else {
            m_popup->setPopoverDirection(CPopoverDialog::TopCenter);
            m_popup->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        }
        m_popup->setContentMargin(0);
        m_popup->hide();
    }
    if (m_pressEnabled && !m_popupContent)
        m_popupContent = new QWidget(m_popup->GetSetUpUiWidget());

    if (m_pressEnabled && m_popupContent)
        setPressbleEllipsisLayout(m_foldedCount);
    else
        setUnPressbleEllipsisLayout(m_foldedCount);
    m_ellipsis->show();
    markLastVisibleTitle();
}

void CCrumb::addFoldedRow(QHBoxLayout *row, int folded)
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (i == 1)
            row->addWidget(m_ellipsis);
        if (i >= 1 && i <= folded) {
            if (i < folded)
                m_separators.at(i)->hide();
            else if (i < m_separators.size())
                row->addWidget(m_separators.at(i));
            continue;
        }
        row->addWidget(m_titles.at(i));
        if (i < m_separators.size())
            row->addWidget(m_separators.at(i));
    }
    row->addStretch();
}

void CCrumb::setPressbleEllipsisLayout(int folded)
{
    QHBoxLayout *row = newRow(this);
    auto *column = new QVBoxLayout(m_popupContent);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    const QString sheet = listTitleSheet();
    int listWidth = kMinListWidth;
    for (int i = 1; i <= folded; ++i) {
        CCrumbTitle *title = m_titles.at(i);
        title->setParent(m_popupContent);
        title->setLayoutSheet(sheet);
        title->showFullText();
        title->show();
        column->addWidget(title);
        listWidth = qMax(listWidth, title->sizeHint().width());
    }
    addFoldedRow(row, folded);
    m_popup->SetContentWnd(m_popupContent);
    for (int i = 1; i <= folded; ++i)
        m_titles.at(i)->setFixedWidth(listWidth);
    m_popup->setFixedSize(listWidth, kListRowHeight * folded);
}

void CCrumb::setUnPressbleEllipsisLayout(int folded)
{
    QHBoxLayout *row = newRow(this);
    QStringList folds;
    for (int i = 1; i <= folded; ++i) {
        m_titles.at(i)->hide();
        folds << m_titles.at(i)->fullText();
    }
    addFoldedRow(row, folded);
    m_ellipsis->setToolTip(folds.join(QLatin1Char('>')));
}

void CCrumb::markLastVisibleTitle()
{
    // The current place stands out; set here, where the path changes, not
    // while painting (restyling a child there repaints the bar again).
    if (m_foldedCount == m_titles.size() - 1)
        return;
    const int last = lastVisibleIndex();
    if (last >= 0)
        m_titles.at(last)->setColorSheet(colorSheet("neutral1"));
}

bool CCrumb::reacts(int index) const
{
    const int count = m_titles.size();
    return index == 0 || (index > m_foldedCount && index < count - 1);
}

void CCrumb::on_EnterNode(int nIndex)
{
    if (!m_pressEnabled || m_titles.isEmpty())
        return;
    if (reacts(nIndex))
        emit sig_drawUnderline(nIndex != lastVisibleIndex(), nIndex, false);
    update();
}

void CCrumb::on_LeaveNode(int nIndex)
{
    if (!m_pressEnabled || m_titles.isEmpty())
        return;
    if (nIndex == 0 || nIndex > m_foldedCount)
        emit sig_drawUnderline(false, nIndex, nIndex == m_titles.size() - 1);
    update();
}

void CCrumb::on_PressNode(int nIndex)
{
    if (!m_pressEnabled || m_titles.isEmpty() || nIndex < 0 || nIndex >= m_titles.size())
        return;
    if (reacts(nIndex)) {
        if (nIndex != lastVisibleIndex()) {
            m_titles.at(nIndex)->setColorSheet(colorSheet("neutral1"));
            emit sig_drawUnderline(true, nIndex, true);
        } else {
            emit sig_drawUnderline(false, nIndex, false);
        }
    }
    // Last: the host may rebuild the path from here.
    if (nIndex != m_titles.size() - 1)
        emit sig_nodeSelected(nIndex);
}

void CCrumb::on_ReleaseNode(int nIndex)
{
    if (!m_pressEnabled || m_titles.isEmpty() || nIndex < 0 || nIndex >= m_titles.size())
        return;
    if (reacts(nIndex)) {
        CCrumbTitle *title = m_titles.at(nIndex);
        const bool last = nIndex == lastVisibleIndex();
        title->setColorSheet(last ? colorSheet("neutral1") : colorSheet("neutral2"));
        if (title->isHovered())
            emit sig_drawUnderline(!last, nIndex, false);
        else
            emit sig_drawUnderline(false, nIndex, nIndex == m_titles.size() - 1);
    }
    update();
}

void CCrumb::on_pressEllipse()
{
    if (!m_popup)
        return;
    // The press that closed the list (it hides on a press outside) must not
    // open it again.
    if (m_popupHideTime.isValid() && m_popupHideTime.msecsTo(QDateTime::currentDateTime()) < 10)
        return;
    m_popup->setTargetRect(QRectF(m_ellipsis->mapToGlobal(QPoint(0, 0)), QSizeF(m_ellipsis->size())));
    m_popup->show();
}

void CCrumb::on_enterEllipse()
{
    if (!m_popup || !m_ellipsis || m_popup->isVisible())
        return;
    const QPoint origin = m_ellipsis->mapToGlobal(QPoint(0, 0));
    m_popup->move(origin.x() - (m_popup->width() - m_ellipsis->width()) / 2, origin.y() - m_popup->height() - 2);
    m_popup->show();
}

void CCrumb::on_leaveEllipse()
{
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
}

bool CCrumb::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup) {
        if (event->type() == QEvent::Hide)
            m_popupHideTime = QDateTime::currentDateTime();
        else if (event->type() == QEvent::MouseButtonRelease && m_ellipsis)
            static_cast<QObject *>(m_ellipsis)->event(event);
    }
    return QFrame::eventFilter(watched, event);
}

void CCrumb::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
}

void CCrumb::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (width() == m_laidOutWidth && m_laidOutLast < 0)
        return;
    setCrumbLayout(-1);
}

} // namespace Tovalin
