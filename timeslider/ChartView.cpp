/*
 * Draws the layers of a time slider into a pixmap and paints that pixmap with the mid line over
 * it. A custom event or a resize runs UpdatePixmap(), which sets the rectangles and calls
 * DrawChart(); that collects the style, partly from the subclass through FillChartStyle(), and
 * hands it to the layers. A changed colour or layer therefore shows only after the next rebuild,
 * while the mid line is drawn afresh at each paint.
 */
#include "timeslider/ChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "foundation/IconCaption_p.h"
#include "foundation/IconFontLoader.h"
#include "foundation/MemberAccessors_p.h"
#include "timeslider/ChartStyleOption.h"
#include "widgets/Frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

CChartView::CChartView(QWidget *parent)
    : QFrame(parent)
    , m_pCalendarBtn(new CPushButton(this))
    , m_pZoomInBtn(new CToolButton(this))
    , m_pZoomOutBtn(new CToolButton(this))
    , m_pZoomLabel(new CLabel(this))
    , m_pCameraNameLabel(nullptr)
    , m_pFilterBtn(nullptr)
    , m_pFilterFrame(new CFrame(this))
    , m_colorAxisName(114, 114, 114)
    , m_colorAxisText(150, 150, 150)
    , m_colorAxisSmallText(Qt::white)
    , m_colorScaleLine(114, 114, 114)
    , m_colorMidLineTimeText(Qt::white)
    , m_colorMidLine(Qt::yellow)
    , m_colorMouseText(Qt::white)
    , m_colorTag(131, 131, 131)
{
    // Move events arrive without a pressed button too.
    setAttribute(Qt::WA_MouseTracking);
    setAutoFillBackground(true);

    m_pCalendarBtn->setObjectName(QStringLiteral("CalendarBtn"));
    m_pCalendarBtn->setCursor(Qt::PointingHandCursor);

    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    // A held button repeats its pressed signal, first after 800 ms and then every 800 ms. The zoom
    // signals hang on pressed, so holding the button zooms step by step.
    for (CToolButton *button : {m_pZoomInBtn, m_pZoomOutBtn}) {
        button->setCursor(Qt::ArrowCursor);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(800);
        button->setAutoRepeatInterval(800);
    }

    m_pZoomLabel->hide();
    m_pZoomLabel->setStyleSheet(QStringLiteral("QLabel{color:white}"));

    m_pFilterFrame->setObjectName(QStringLiteral("m_pFilterFrame"));
    // The width is that of the name label and the button together: 109 + 21 = 130.
    m_pFilterFrame->setFixedSize(130, 21);
    m_pFilterFrame->setFrameShape(QFrame::StyledPanel);
    m_pFilterFrame->setFrameShadow(QFrame::Raised);
    auto *layout = new QGridLayout(m_pFilterFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCameraNameLabel = new CLabel(m_pFilterFrame);
    m_pCameraNameLabel->setObjectName(QStringLiteral("m_pCameraNameLabel"));
    m_pCameraNameLabel->setFixedSize(109, 21);
    layout->addWidget(m_pCameraNameLabel, 0, 0);
    m_pFilterBtn = new CPushButton(m_pFilterFrame);
    m_pFilterBtn->setObjectName(QStringLiteral("m_pFilterBtn"));
    m_pFilterBtn->setFixedSize(21, 21);
    layout->addWidget(m_pFilterBtn, 0, 1);

    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pCalendarBtn, &QAbstractButton::clicked, this, &CChartView::SignalCalendarBtnClicked);
    connect(m_pFilterBtn, &QAbstractButton::clicked, this, &CChartView::SignalFilterRec);

    // Comes last because it also captions the filter button, which is created in the body above.
    retranslate();
}

CChartView::~CChartView() = default;

void CChartView::SetMidLineTimeText(const QString &text)
{
    m_strMidLineTimeText = text;
}

QString CChartView::GetMidLineTimeText() const
{
    return m_strMidLineTimeText;
}

// The signals go out before the new time is stored, as the date check needs the old one. A
// directly connected slot that calls GetCurrentDateTime() still gets the previous time. Going from
// 23:59:59 to midnight emits both signals, going from 10:00 to 11:00 of one day only the time.
void CChartView::SetCurrentDateTime(const QDateTime &dateTime)
{
    emit SignalCalenderTimeChanged(dateTime);
    if (dateTime.date() != m_dtCurrent.date())
        emit SignalCalendarDateChanged(dateTime.date());
    m_dtCurrent = dateTime;
    m_pCalendarBtn->setText(dateTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

QDateTime CChartView::GetCurrentDateTime() const
{
    return m_dtCurrent;
}

void CChartView::SetCalendarBtnHide(bool hide)
{
    // The flag is kept besides the widget's own state because a subclass reads it when it places
    // the button during a resize.
    m_bCalendarHide = hide;
    m_pCalendarBtn->setHidden(hide);
}

void CChartView::SetFilterFrameHide(bool hide)
{
    m_bFilterFrameHide = hide;
    m_pFilterFrame->setHidden(hide);
}

void CChartView::SetFilterBtnVisible(bool visible)
{
    m_pFilterBtn->setVisible(visible);
}

void CChartView::SetCameraName(const QString &name)
{
    m_pCameraNameLabel->setText(name);
}

void CChartView::SetZoomText(const QString &text)
{
    m_pZoomLabel->show();
    m_pZoomLabel->setText(text);
    // A view that gives the label no size of its own shows the text whole.
    m_pZoomLabel->ensurePolished();
    // Equal minimum and maximum mean a fixed width, which adjustSize() could not change. Polishing
    // comes first so that widths set by a style sheet count in this test.
    if (m_pZoomLabel->minimumWidth() != m_pZoomLabel->maximumWidth())
        m_pZoomLabel->adjustSize();
    else // a view that places the label itself does so in a layout pass
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void CChartView::GetMargins(int &left, int &right) const
{
    left = m_nLeftMargin;
    right = m_nRightMargin;
}

QPixmap CChartView::GetPixmap() const
{
    return m_pixmap;
}

// The control, like those of the getters below, stays owned by its Qt parent; callers must not
// delete it.
CPushButton *CChartView::GetCalendarBtn() const
{
    return m_pCalendarBtn;
}

CToolButton *CChartView::GetZoomInBtn() const
{
    return m_pZoomInBtn;
}

CToolButton *CChartView::GetZoomOutBtn() const
{
    return m_pZoomOutBtn;
}

CLabel *CChartView::GetZoomLabel() const
{
    return m_pZoomLabel;
}

CLabel *CChartView::GetCameraNameLabel() const
{
    return m_pCameraNameLabel;
}

CPushButton *CChartView::GetFilterBtn() const
{
    return m_pFilterBtn;
}

CFrame *CChartView::GetFilterFrame() const
{
    return m_pFilterFrame;
}

TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorAxisName, SetColorAxisName, m_colorAxisName)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorAxisText, SetColorAxisText, m_colorAxisText)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorAxisSmallText, SetColorAxisSmallText, m_colorAxisSmallText)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorScaleLine, SetColorScaleLine, m_colorScaleLine)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorMidLineTimeText, SetColorMidLineTimeText, m_colorMidLineTimeText)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorMidLine, SetColorMidLine, m_colorMidLine)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorMouseText, SetColorMouseText, m_colorMouseText)
TOVALIN_MEMBER_ACCESSORS(CChartView, QColor, GetColorTag, SetColorTag, m_colorTag)

bool CChartView::GetShowMidLine() const
{
    return m_bShowMidLine;
}

void CChartView::SetShowMidLine(bool show)
{
    m_bShowMidLine = show;
}

void CChartView::UpdatePixmap()
{
    // At the screen's pixel ratio, so that a high-density screen gets every
    // line, text and image of the layers sharp.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels: a view of 800 by 60 at ratio 1.5 gets 1200 by 90. With
    // the ratio set on it below, the layers go on drawing in widget coordinates.
    m_pixmap = QPixmap(size() * ratio);
    // A view without width or height gives a null pixmap, on which no painter can work. The
    // rectangles then keep their former values.
    if (m_pixmap.isNull())
        return;
    m_pixmap.setDevicePixelRatio(ratio);
    // A new pixmap holds whatever memory it got: start from the background,
    // on a cleared picture when the background lets that memory show.
    const QBrush background = palette().brush(backgroundRole());
    if (!background.isOpaque())
        m_pixmap.fill(Qt::transparent);
    QPainter painter(&m_pixmap);
    painter.fillRect(rect(), background);
    // Both rectangles must be set before the draw, since the axes take their pixel range from the
    // chart rectangle. At a width of 800 and margins of 9 the chart starts at x 9 and is 782 wide.
    SetChartRect(m_nLeftMargin, 0, width() - m_nRightMargin - m_nLeftMargin, height() - 2);
    SetWidgetRect(rect());
    DrawChart(&painter);
    // Ended explicitly, so that the picture is complete and free of a painter before it is shown.
    painter.end();
    update();
}

void CChartView::DrawChart(QPainter *painter)
{
    CChartStyleOption option;
    option.initFrom(this);
    // The subclass fills its part first. The colours assigned after it belong to the view and
    // replace whatever the subclass put into the same fields.
    FillChartStyle(&option);
    option.m_colorAxisName = m_colorAxisName;
    option.m_colorAxisText = m_colorAxisText;
    option.m_colorAxisSmallText = m_colorAxisSmallText;
    option.m_colorScaleLine = m_colorScaleLine;
    option.m_colorTag = m_colorTag;
    option.m_colorMouseText = m_colorMouseText;
    option.m_colorMidLine = m_colorMidLine;
    DrawSeries(painter, &option);
}

void CChartView::DrawMidLine(QPainter *painter)
{
    painter->setPen(QPen(m_colorMidLine, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The line stays at the middle of the chart whatever the time range is. A chart from x 9 with
    // width 782 has its centre at 399, as QRect rounds 399.5 down.
    const int x = m_rectChart.center().x();
    painter->drawLine(x, 0, x, m_rectChart.height());
}

// Qt delivers events of type QEvent::User and above here. The type is not looked at, so each such
// event rebuilds the picture.
void CChartView::customEvent(QEvent *event)
{
    Q_UNUSED(event)
    UpdatePixmap();
    // Emitted after the rebuild, so a slot that calls GetPixmap() gets the new picture.
    emit SignalMove();
}

void CChartView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    // Nothing is copied while the pixmap is still null; the mid line is drawn even then.
    painter.drawPixmap(0, 0, m_pixmap);
    DrawMidLine(&painter);
}

void CChartView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Rebuilt at once rather than by a posted event, as the old picture no longer has the size of
    // the view.
    UpdatePixmap();
}

// Runs once from the constructor and again on each language change. QT_TR_NOOP only marks the
// texts for translation, so they are passed on untranslated along with the meta object.
void CChartView::retranslate()
{
    RenewIconCaption(m_pZoomInBtn, 0xE6C7, true, staticMetaObject, QT_TR_NOOP("ZoomIn"));
    RenewIconCaption(m_pZoomOutBtn, 0xE6C8, true, staticMetaObject, QT_TR_NOOP("ZoomOut"));
    RenewIconCaption(m_pFilterBtn, 0xE61D, true, staticMetaObject, QT_TR_NOOP("Filter"));
}

void CChartView::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
