/*
 * Shows one upload as a row of icon, file name, progress bar, retry button and close button. It
 * transfers nothing itself: the host calls BeginUpload, UpErrMsg and UploadSUC, moves the bar
 * through getProgressBarHandle, and learns of clicks through signals. Each of those calls stores a
 * mode in m_eMode, and event reads it to decide when hovering shows or hides the close button and
 * whether a style change may reload the icon.
 */
#include "charts/UpLoadFrame.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/SvgUtils.h"
#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {
const QString kIconPath = QStringLiteral(":/GuiPublic/Common/common_attech.svg");
const QSize kIconSize(24, 24);
const int kNameRoom = 48;
} // namespace

CUpLoadFrame::CUpLoadFrame(QWidget *parent)
    : QFrame(parent)
    , m_pTextLabel(nullptr)
    , m_pIconLabel(nullptr)
    , m_pProgressBar(nullptr)
    , m_pReverseBtn(nullptr)
    , m_pCloseBtn(nullptr)
    , m_pLayout(nullptr)
    , m_eMode(UpBegin)
{
    setFixedSize(256, 28);
    // The close button follows the pointer, so the row needs hover events.
    setAttribute(Qt::WA_Hover);
    // InitUI creates the widgets that setUpUI places and the connections below use, so this order
    // must stay.
    InitUI();
    setUpUI();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CUpLoadFrame::closeUpFrame);
    connect(m_pReverseBtn, &QPushButton::clicked, this, &CUpLoadFrame::Recycle);
    updateAlignment();
    // The row filters its own events to notice a change of layout direction.
    installEventFilter(this);
}

CUpLoadFrame::~CUpLoadFrame()
{
    // Each deleted child takes itself off the row's list of children, so the base destructor does
    // not delete it again. The layout holds only items for the widgets, not the widgets
    // themselves.
    delete m_pTextLabel;
    delete m_pIconLabel;
    delete m_pProgressBar;
    delete m_pReverseBtn;
    delete m_pCloseBtn;
    delete m_pLayout;
}

void CUpLoadFrame::InitUI()
{
    m_pIconLabel = new CLabel(this);
    m_pIconLabel->setFixedSize(kIconSize);
    loadIcon(false);

    m_pTextLabel = new CLabel(this);
    m_pTextLabel->setText(QStringLiteral("XXX.png"));
    m_pTextLabel->setObjectName(QStringLiteral("m_UpNormal"));
    m_pTextLabel->setStyleSheet(QStringLiteral("padding-left:4px;"));
    repolish(m_pTextLabel);
    // The pointer is mostly over the label, which then gets the tooltip event in place of the row;
    // the filter answers it with the row's tip.
    m_pTextLabel->installEventFilter(this);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedHeight(2);
    m_pProgressBar->setOrientation(Qt::Horizontal);
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setValue(50);
    m_pProgressBar->hide();

    m_pReverseBtn = new CIconPushButton(this);
    m_pReverseBtn->setFixedSize(kIconSize);
    m_pReverseBtn->setIconSize(kIconSize);
    m_pReverseBtn->setObjectName(QStringLiteral("m_reverse"));
    m_pReverseBtn->hide();

    m_pCloseBtn = new CIconPushButton(this);
    m_pCloseBtn->setIconSize(kIconSize);
    m_pCloseBtn->setFixedSize(kIconSize);
    m_pCloseBtn->setObjectName(QStringLiteral("m_closeFrame"));
    m_pCloseBtn->hide();

    retranslate();
}

void CUpLoadFrame::setUpUI()
{
    m_pLayout = new QGridLayout;
    m_pLayout->setContentsMargins(0, 0, 4, 0);
    m_pLayout->setSpacing(0);
    // The name spans rows 2 to 11 and the icon and buttons rows 3 to 10, side by side. The bar
    // lies below in row 13, across columns 1 to 3, so it starts under the name and not under the
    // icon. Rows without a widget take no height, as the spacing is 0.
    m_pLayout->addWidget(m_pIconLabel, 3, 0, 8, 1);
    m_pLayout->addWidget(m_pTextLabel, 2, 1, 10, 1);
    m_pLayout->addWidget(m_pReverseBtn, 3, 2, 8, 1);
    m_pLayout->addWidget(m_pCloseBtn, 3, 3, 8, 1);
    m_pLayout->addWidget(m_pProgressBar, 13, 1, 1, 3);
    setLayout(m_pLayout);
}

void CUpLoadFrame::InitConnect()
{
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CUpLoadFrame::closeUpFrame);
    connect(m_pReverseBtn, &QPushButton::clicked, this, &CUpLoadFrame::Recycle);
}

void CUpLoadFrame::loadIcon(bool danger)
{
    // Covers a style change that is handled before InitUI has made the label.
    if (!m_pIconLabel)
        return;
    const double ratio = devicePixelRatioF();
    if (danger) {
        const QByteArray svg = TransSvgimgColor(kIconPath, GetMarkColor(STYLE_NEUTRAL),
                                                GetMarkColor(STYLE_DANGER));
        m_pIconLabel->setPixmap(GetSvgImageByDPR(svg, kIconSize, ratio));
    } else {
        m_pIconLabel->setPixmap(GetSvgImageByDPR(kIconPath, kIconSize, ratio));
    }
}

void CUpLoadFrame::repolish(QWidget *widget)
{
    // Style sheet rules that select by object name are matched when a widget is polished. After a
    // switch between "m_UpNormal" and "m_UpError" the old look would stay without this round.
    style()->unpolish(widget);
    style()->polish(widget);
    widget->update();
}

void CUpLoadFrame::updateAlignment()
{
    if (m_pTextLabel)
        m_pTextLabel->setAlignment(layoutDirection() == Qt::RightToLeft ? (Qt::AlignRight | Qt::AlignVCenter)
                                                                        : (Qt::AlignLeft | Qt::AlignVCenter));
}

QString CUpLoadFrame::elided(const QString &name) const
{
    // At the fixed width of 256 the name gets 256 - 48 = 208 pixels; a longer one ends in an
    // ellipsis.
    return QFontMetrics(m_pTextLabel->font()).elidedText(name, Qt::ElideRight, width() - kNameRoom);
}

void CUpLoadFrame::BeginUpload()
{
    // The bar keeps the value it has; setting progress is up to the host.
    m_pProgressBar->show();
    m_eMode = UpBegin;
}

void CUpLoadFrame::Recycle()
{
    loadIcon(false);
    m_pTextLabel->setObjectName(QStringLiteral("m_UpNormal"));
    repolish(m_pTextLabel);
    m_pProgressBar->show();
    m_pProgressBar->setValue(0);
    // Sent before the mode changes: a directly connected slot still reads the previous mode from
    // getUploadCtrlMode. UpErrMsg does it the other way round, so its listeners already read
    // UpError.
    emit signalRecycleMode();
    m_eMode = UpRecycle;
    update();
}

void CUpLoadFrame::UpErrMsg()
{
    loadIcon(true);
    m_pTextLabel->setObjectName(QStringLiteral("m_UpError"));
    // After a failure both buttons stay in view without hovering, and the HoverLeave case leaves
    // them alone in this mode.
    m_pReverseBtn->show();
    m_pCloseBtn->show();
    repolish(this);
    repolish(m_pTextLabel);
    m_pProgressBar->hide();
    m_eMode = UpError;
    emit signalErrormode();
}

void CUpLoadFrame::UploadSUC()
{
    loadIcon(false);
    // Hidden only until the pointer next moves over the row, as hovering shows it again in this
    // mode.
    m_pCloseBtn->hide();
    m_pProgressBar->hide();
    m_pReverseBtn->hide();
    m_pTextLabel->setObjectName(QStringLiteral("m_UpNormal"));
    repolish(this);
    repolish(m_pTextLabel);
    // The hidden bar goes back to 0, so the next BeginUpload does not open with the old progress.
    m_pProgressBar->setValue(0);
    update();
    m_eMode = UpSuccess;
}

bool CUpLoadFrame::closeUpFrame()
{
    // The row stays in place; what happens to it is left to the receiver of the signal. By then
    // fileName() is already empty, and the cleared name also keeps resizeEvent from writing the
    // text back.
    m_pTextLabel->clear();
    m_strFileName.clear();
    emit signalCloseBtnClicked();
    return true;
}

bool CUpLoadFrame::setUpFileName(QString name)
{
    if (!m_pTextLabel)
        return false;
    // The full name is kept apart from the label, which may hold a shortened one; fileName and
    // resizeEvent need the whole.
    m_strFileName = name;
    m_pTextLabel->setText(elided(name));
    update();
    return true;
}

QString CUpLoadFrame::fileName() const { return m_strFileName; }
void CUpLoadFrame::setCurrrentTips(const QString &tips) { setToolTip(tips); }
QProgressBar *CUpLoadFrame::getProgressBarHandle() const { return m_pProgressBar; }
CUpLoadFrame::UpMode CUpLoadFrame::getUploadCtrlMode() const { return m_eMode; }
CLabel *CUpLoadFrame::textLabel() const { return m_pTextLabel; }
CLabel *CUpLoadFrame::iconLabel() const { return m_pIconLabel; }
CIconPushButton *CUpLoadFrame::reverseButton() const { return m_pReverseBtn; }
CIconPushButton *CUpLoadFrame::closeButton() const { return m_pCloseBtn; }

bool CUpLoadFrame::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
        // A theme change recolours the icon; the error icon keeps its colour.
        if (m_eMode != UpError)
            loadIcon(false);
        break;
    case QEvent::ToolTip:
        if (!toolTip().isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), this, QRect());
        // Ends here even when the tip is empty, so neither the base class nor a parent shows a tip
        // for this event.
        return true;
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // In UpError the button is in view anyway; in UpRecycle hovering does not bring it up.
        if ((m_eMode == UpBegin || m_eMode == UpSuccess) && m_pCloseBtn)
            m_pCloseBtn->show();
        break;
    case QEvent::HoverLeave:
        if (m_eMode != UpError && m_pCloseBtn)
            m_pCloseBtn->hide();
        break;
    default:
        break;
    }
    // The hover and style cases only add to the base handling, so they still pass through here.
    return QFrame::event(event);
}

bool CUpLoadFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange) {
        updateAlignment();
    } else if (watched == m_pTextLabel && event->type() == QEvent::ToolTip) {
        if (!toolTip().isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), this);
    }
    return QFrame::eventFilter(watched, event);
}

// Elides from the stored full name, not from the label's text: characters cut at a small width
// could not come back when the row grows.
void CUpLoadFrame::resizeEvent(QResizeEvent *)
{
    // Only a name the host gave is re-elided; the placeholder stays.
    if (m_pTextLabel && !m_pTextLabel->text().isEmpty() && !m_strFileName.isEmpty())
        m_pTextLabel->setText(elided(m_strFileName));
}

void CUpLoadFrame::retranslate()
{
    // QT_TR_NOOP only marks the text for the translation tools and returns it unchanged. InitUI
    // calls this for the first text, changeEvent after a language change.
    RenewDefaultText(this, "toolTip", staticMetaObject, QT_TR_NOOP("上传失败"));
}

void CUpLoadFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
