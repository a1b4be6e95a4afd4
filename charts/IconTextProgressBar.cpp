/*
 * One pass, updateProgressBar, does the layout and colouring: it sizes the label, fixes the bar's
 * height and writes a style sheet whose margins cut the groove out of the widget. Setters for
 * text, thickness, radius, position, wrapping and urgency store their value and rerun the pass,
 * while the colour setters and setMaxHeight only store theirs for the next one. A resize, a style
 * change or a new layout direction reruns it too. The full text stays in m_strText while the label
 * may show an elided copy. In busy mode the sheet's colours turn transparent and a child widget
 * draws instead.
 */
#include "charts/IconTextProgressBar.h"

#include "Label/Label.h"
#include "charts/BusyProgressBarWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {

const int kLabelHeight = 18;
const int kLabelMaxWidth = 98;
// The groove is centred in a strip of this height, which is therefore also the greatest thickness
// setWidth accepts.
const int kGrooveBox = 24;

// AARRGGBB in lower-case hexadecimal, as the style sheets take it.
QString hexColor(const QColor &color)
{
    // The padding keeps eight digits when the alpha is small: 0x00102030 prints as 102030, which a
    // style sheet would read as an opaque RRGGBB colour.
    return QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

} // namespace

CIconTextProgressBar::CIconTextProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , m_pTextLabel(nullptr)
    , m_pLayout(nullptr)
    , m_iWidth(8)
    , m_eRadius(RadiusRound)
    , m_bUrgent(false)
    , m_bWordWrap(false)
    , m_eTextPos(TextBeside)
    , m_bBusy(false)
    , m_pBusyWidget(nullptr)
    , m_iMaxHeight(0)
    , m_bUpdating(false)
    , m_strText(QStringLiteral("50%"))
{
    // One percent is 1000 steps, so 12.5 percent is stored as 12500 and keeps its fraction.
    setRange(0, 100000);
    setFormat(QString());

    m_pTextLabel = new CLabel(this);
    m_pTextLabel->setFixedHeight(kLabelHeight);
    m_pTextLabel->setMaximumWidth(kLabelMaxWidth);
    m_pTextLabel->setText(m_strText);
    // applyLabelSheet selects the label by this name, so the two strings must stay equal.
    m_pTextLabel->setObjectName(QStringLiteral("m_iconTextProgressBarText"));

    m_pBusyWidget = new CBusyProgressBarWidget(this);
    m_pBusyWidget->hide();

    m_pLayout = new QHBoxLayout(this);
    // The expanding spacer pushes the label to the trailing end, where updateBeside keeps a margin
    // free of groove for it.
    m_pLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_pLayout->addWidget(m_pTextLabel);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    // The bar filters its own events. Installed last, the filter first runs when the label, the
    // busy widget and the layout exist.
    installEventFilter(this);
}

CIconTextProgressBar::~CIconTextProgressBar() = default;

// For RadiusRound the integer division rounds down, so two corners fit into the thickness: 8 gives
// 4, and 9 gives 4 as well.
int CIconTextProgressBar::radiusFor(ProgressBarRadius radius, int thickness)
{
    switch (radius) {
    case RadiusSmall:
        return 2;
    case RadiusRound:
        return thickness / 2;
    default:
        return 0;
    }
}

// Turns a percentage into a step of the range and writes the label from the same target: 40 gives
// step 40000 and "40%", 12.5 gives 12500 and "12.50%". Above 100 both stop at the maximum.
void CIconTextProgressBar::setPercentage(float percent)
{
    const double range = double(maximum()) - double(minimum());
    double target = range * double(percent) / 100.0;
    // Compare before converting, so a huge percentage never overflows int.
    if (target > maximum())
        target = maximum();
    // A target below the range of int, or NaN, fails this test and leaves the value as it was;
    // converting it would be undefined.
    if (target >= double(std::numeric_limits<int>::min()))
        setValue(int(target));

    double shown = 0.0;
    // An empty range would mean a division by zero; the text then reads 0%.
    if (range > 0.0)
        shown = target / (range / 100.0);
    if (m_pTextLabel) {
        // Decimals appear only once the fraction reaches a thousandth, so slight float noise above
        // a whole number does not add ".00".
        const double whole = std::trunc(shown);
        if (shown - whole >= 0.001)
            m_strText = QString::number(shown, 'f', 2) + QLatin1Char('%');
        else
            m_strText = QString::number(whole, 'f', 0) + QLatin1Char('%');
        m_pTextLabel->setText(m_strText);
    }
    updateProgressBar();
}

float CIconTextProgressBar::getPercentage() const
{
    // QProgressBar takes a range of 0 to 0 for an indeterminate bar; the early return keeps the
    // maximum from being a zero divisor.
    if (maximum() == 0)
        return 0.0f;
    return float(double(value()) / double(maximum()) * 100.0);
}

// The text stands until the next setPercentage replaces it; the bar's value is left alone.
void CIconTextProgressBar::setCustomText(const QString &text)
{
    m_strText = text;
    m_pTextLabel->setText(text);
    updateProgressBar();
}

void CIconTextProgressBar::setWidth(int width)
{
    // The bounds keep (24 - thickness) / 2, the margin around the groove, from going negative.
    m_iWidth = qBound(1, width, kGrooveBox);
    updateProgressBar();
}

void CIconTextProgressBar::setRadius(ProgressBarRadius radius)
{
    m_eRadius = radius;
    updateProgressBar();
}

void CIconTextProgressBar::setTextPos(ProgressBarTextPos pos)
{
    m_eTextPos = pos;
    updateProgressBar();
    resize(size());
}

void CIconTextProgressBar::setTextWordWrap(bool wrap)
{
    m_bWordWrap = wrap;
    m_pTextLabel->setWordWrap(wrap);
    updateProgressBar();
}

void CIconTextProgressBar::setMaxHeight(int height)
{
    // Read by updateBeside at its next pass; 0 means no limit.
    m_iMaxHeight = height;
}

void CIconTextProgressBar::setUrgent(bool urgent)
{
    m_bUrgent = urgent;
    // updateProgressBar writes the label's sheet only while urgent, so leaving that state must
    // clear the colour here.
    applyLabelSheet();
    updateProgressBar();
}

void CIconTextProgressBar::setProgressBarBusyState(bool busy)
{
    m_bBusy = busy;
    // The pass comes first because it may change the bar's fixed height, and the busy widget is
    // then sized to the result.
    updateProgressBar();
    if (busy) {
        m_pBusyWidget->SetParams(m_iWidth, m_eRadius);
        m_pBusyWidget->resize(size());
        m_pBusyWidget->show();
        m_pBusyWidget->Start();
        m_pTextLabel->hide();
    } else {
        m_pBusyWidget->hide();
        m_pBusyWidget->Stop();
        m_pTextLabel->show();
    }
}

void CIconTextProgressBar::setBusyModel(BusyProgressBarModel model)
{
    m_pBusyWidget->SetModel(model);
    m_pBusyWidget->repaint();
}

void CIconTextProgressBar::setBusyBgColor(const QColor &color)
{
    m_pBusyWidget->SetBusyBgColor(color);
}

void CIconTextProgressBar::setBusyMidColor(const QColor &color)
{
    m_pBusyWidget->SetBusyColor(color);
}

// These colours reach the screen through the sheets, so a new one shows after the next
// updateProgressBar pass, such as the one a style change sets off.
QColor CIconTextProgressBar::roundErrorColor() const { return m_roundErrorColor; }
void CIconTextProgressBar::setRoundErrorColor(const QColor &color) { m_roundErrorColor = color; }
QColor CIconTextProgressBar::roundColor() const { return m_roundColor; }
void CIconTextProgressBar::setRoundColor(const QColor &color) { m_roundColor = color; }
QColor CIconTextProgressBar::backgroundColor() const { return m_backgroundColor; }
void CIconTextProgressBar::setBackgroundColor(const QColor &color) { m_backgroundColor = color; }

CLabel *CIconTextProgressBar::textLabel() const { return m_pTextLabel; }
CBusyProgressBarWidget *CIconTextProgressBar::busyWidget() const { return m_pBusyWidget; }
bool CIconTextProgressBar::isBusy() const { return m_bBusy; }

// Sees the bar's own events before its handlers do, and passes them on in every case.
bool CIconTextProgressBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::LayoutDirectionChange) {
            updateProgressBar();
            m_pTextLabel->setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        } else if (event->type() == QEvent::StyleChange && !m_bUpdating) {
            // Writing the sheet inside the pass raises another style change.
            m_bUpdating = true;
            updateProgressBar();
            m_bUpdating = false;
        }
    }
    return QProgressBar::eventFilter(watched, event);
}

void CIconTextProgressBar::resizeEvent(QResizeEvent *event)
{
    // With the text below, its wrapping, eliding and centring depend on the bar's width, so a new
    // width needs a new pass.
    updateProgressBar();
    m_pBusyWidget->resize(size());
    QProgressBar::resizeEvent(event);
}

void CIconTextProgressBar::updateProgressBar()
{
    if (!m_pTextLabel || !m_pLayout)
        return;
    // An error colour the theme set after setUrgent reaches the text too.
    if (m_bUrgent)
        applyLabelSheet();
    const int radius = radiusFor(m_eRadius, m_iWidth);
    if (m_eTextPos == TextBeside)
        updateBeside(radius);
    else
        updateBottom(radius);
}

// Measures the text in a box 98 px wide, sizes the label to it and leaves the rest of the row to
// the groove. The label's width plus a gap becomes the trailing margin: a 30 px label gives 38 px,
// or 34 px when urgent.
void CIconTextProgressBar::updateBeside(int radius)
{
    CLabel *label = m_pTextLabel;
    // Measuring starts from the full text, as the last pass may have left an elided one in the
    // label.
    label->setText(m_strText);
    label->adjustSize();
    const QRect bounds = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, kLabelMaxWidth, 1024), Qt::TextWrapAnywhere, m_strText);
    label->setFixedSize(bounds.size());
    if (!m_bWordWrap) {
        label->setFixedHeight(kLabelHeight);
        label->setText(QFontMetrics(label->font()).elidedText(m_strText, Qt::ElideRight, label->width()));
    }

    int height = kGrooveBox;
    // Only a wrapped text gets here, since without wrapping the label's height is fixed at 18.
    if (label->height() > kGrooveBox) {
        height = label->height();
        if (m_iMaxHeight != 0 && m_iMaxHeight < label->height()) {
            label->setFixedHeight(m_iMaxHeight);
            height = m_iMaxHeight;
        }
    }
    const int room = label->width() + (m_bUrgent ? 4 : 8);
    setFixedHeight(height);
    // Equal margins above and below leave just the groove: a height of 24 and a thickness of 8
    // give 8 on each side.
    const int margin = (height - m_iWidth) / 2;

    const QString side = layoutDirection() == Qt::RightToLeft ? QStringLiteral("margin-left")
                                                              : QStringLiteral("margin-right");
    QString sheet = QStringLiteral("Tovalin--CIconTextProgressBar{%1: %2px;margin-bottom: %3px;margin-top: %4px;"
                                   "                     border-radius:%5px;background: %6;}")
                        .arg(side)
                        .arg(room)
                        .arg(margin)
                        .arg(margin)
                        .arg(radius)
                        .arg(grooveColour());
    sheet += QStringLiteral("Tovalin--CIconTextProgressBar::chunk{border-radius:%1px;background-color: %2;}")
                 .arg(radius)
                 .arg(chunkColour());
    applyStyleSheet(sheet);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

void CIconTextProgressBar::updateBottom(int radius)
{
    CLabel *label = m_pTextLabel;
    label->setText(m_strText);
    label->adjustSize();
    const QRect bounds = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, width(), 1024), Qt::TextWrapAnywhere, m_strText);
    label->setFixedSize(bounds.size());
    if (!m_bWordWrap) {
        label->setFixedHeight(kLabelHeight);
        label->setText(QFontMetrics(label->font()).elidedText(m_strText, Qt::ElideRight, label->width()));
    }
    if (m_bUrgent && label->height() <= kGrooveBox)
        label->setFixedSize(bounds.width(), kGrooveBox);

    const int labelHeight = label->height();
    const int top = (kGrooveBox - m_iWidth) / 2;
    // The 32 px are the 24 px groove strip and a gap of 8. A label of 18 gives a height of 50;
    // margins of 8 above and 34 below then leave a groove of 8.
    setFixedHeight(labelHeight + 32);

    QString sheet = QStringLiteral("Tovalin--CIconTextProgressBar{margin-right: 0px;margin-bottom: %1px;margin-top: %2px;"
                                   "                     border-radius: %3px;background: %4;}")
                        .arg(labelHeight + top + 8)
                        .arg(top)
                        .arg(radius)
                        .arg(grooveColour());
    sheet += QStringLiteral("Tovalin--CIconTextProgressBar::chunk{border-radius: %1px;background-color: %2;}")
                 .arg(radius)
                 .arg(chunkColour());
    applyStyleSheet(sheet);

    // The spacer takes up the space before the label, so half the free width as right margin
    // centres it: a bar of 200 and a label of 40 leave 160, hence a margin of 80. The top margin
    // of 32 starts the label below the strip and the gap.
    const int right = width() - label->width() - (m_bUrgent ? 4 : 0);
    m_pLayout->setContentsMargins(0, 32, right / 2, 0);
}

// While busy the busy run is the bar's only track: the bar's own groove,
// shortened for a text that busy mode hides, would show beside it.
QString CIconTextProgressBar::grooveColour() const
{
    return m_bBusy ? QStringLiteral("transparent") : QLatin1Char('#') + hexColor(m_backgroundColor);
}

QString CIconTextProgressBar::chunkColour() const
{
    return m_bBusy ? QStringLiteral("transparent")
                   : QLatin1Char('#') + hexColor(m_bUrgent ? m_roundErrorColor : m_roundColor);
}

void CIconTextProgressBar::applyLabelSheet()
{
    const QString sheet =
        m_bUrgent
            ? QStringLiteral("Tovalin--CIconTextProgressBar>Tovalin--CLabel#m_iconTextProgressBarText{color:#%1;}")
                  .arg(hexColor(m_roundErrorColor))
            : QStringLiteral("Tovalin--CIconTextProgressBar>Tovalin--CLabel#m_iconTextProgressBarText{}");
    // While urgent this runs at each pass, and comparing first spares the label a needless
    // repolish.
    if (m_pTextLabel->styleSheet() != sheet)
        m_pTextLabel->setStyleSheet(sheet);
}

void CIconTextProgressBar::applyStyleSheet(const QString &sheet)
{
    // An unchanged sheet would only repolish the bar for nothing.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

} // namespace Tovalin
