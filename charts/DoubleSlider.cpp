/*
 * Implements a horizontal slider with two handles, each with a floating edit above it that shows
 * and accepts its value. Mouse, keys and edits store through storeValue, which signals real
 * changes only. The mouse press, drag and key handlers emit EditStateChanged, whose queued
 * connection runs redrawEdit to refresh the edits. paintValueLabel records the handle rectangles
 * that hit testing and edit placement read, so both work from the latest paint. A new range on the
 * base slider resets both values through setChangeRange.
 */
#include "charts/DoubleSlider.h"

#include "foundation/StyleProperty.h"
#include "widgets/LineEdit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QStyleOptionSlider>

#include <cmath>
#include <limits>

namespace Tovalin {

namespace {
const char kDangerName[] = "m_danger_border";

// Truncated toward zero; values past int saturate (a stored int can come
// back one past the top through float rounding).
int toInt(double value)
{
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// The edit's number; too many digits saturate instead of reading as 0.
qint64 editNumber(const QString &text)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (ok)
        return number;
    // The validator lets through only digits with an optional minus, so a longer text that fails
    // to convert has too many digits and saturates below.
    if (text.size() < 2)
        return 0; // empty or a lone sign
    return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                             : std::numeric_limits<qint64>::max();
}
} // namespace

CDoubleSlider::CDoubleSlider(QWidget *parent)
    : CSlider(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The slider filters its own events, so eventFilter sees its Show, Hide, Move, Paint and hover
    // events before the normal handlers do.
    installEventFilter(this);
    setMouseTracking(true);
    setOrientation(Qt::Horizontal);

    const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    m_pMaxEdit = new CLineEdit(this);
    m_pMinEdit = new CLineEdit(this);
    for (CLineEdit *edit : {m_pMaxEdit, m_pMinEdit}) {
        // The Tool flag makes the edits top-level windows although the slider owns them. They can
        // then float outside its area, but must be shown, hidden and moved by hand.
        edit->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        edit->setFixedSize(65, 35);
        edit->setValidator(new QRegularExpressionValidator(pattern, edit));
        edit->hide();
    }
    connect(m_pMaxEdit, &QLineEdit::editingFinished, this, &CDoubleSlider::onMaxEditFinshed);
    connect(m_pMinEdit, &QLineEdit::editingFinished, this, &CDoubleSlider::onMinEditFinshed);
    connect(m_pMaxEdit, &QLineEdit::textChanged, this, &CDoubleSlider::MaxEditChanged);
    connect(m_pMinEdit, &QLineEdit::textChanged, this, &CDoubleSlider::MinEditChanged);
    // Queued, so redrawEdit runs once control is back in the event loop, after the handler that
    // emitted the signal has finished.
    connect(this, &CDoubleSlider::EditStateChanged, this, &CDoubleSlider::redrawEdit, Qt::QueuedConnection);
    connect(this, &QSlider::rangeChanged, this, &CDoubleSlider::setChangeRange);
    watchWindow();
}

CDoubleSlider::~CDoubleSlider() = default;

// The handles may cross, so the distance is taken without sign: a lower value of 70 and an upper
// one of 30 give 40.
int CDoubleSlider::Range() const
{
    // Crossed handles far apart may span more than int holds.
    const double span = std::fabs(double(m_fMaxValue) - double(m_fMinValue));
    return span >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(span);
}

int CDoubleSlider::minRange() const
{
    return toInt(m_fMinRange);
}

int CDoubleSlider::maxRange() const
{
    return toInt(m_fMaxRange);
}

int CDoubleSlider::minValue() const
{
    return toInt(m_fMinValue);
}

int CDoubleSlider::maxValue() const
{
    return toInt(m_fMaxValue);
}

void CDoubleSlider::setSingleStep(int step)
{
    m_fSingleStep = float(step);
}

// The value is stored before the signal goes out, so a slot that reads minValue or maxValue sees
// the new one. An equal value emits nothing, which ends loops between connected objects.
void CDoubleSlider::storeValue(bool upper, float value)
{
    float &held = upper ? m_fMaxValue : m_fMinValue;
    if (held == value)
        return;
    held = value;
    if (upper)
        emit maxValueChanged(toInt(value));
    else
        emit minValueChanged(toInt(value));
}

void CDoubleSlider::setMinValue(int val)
{
    storeValue(false, float(val));
}

void CDoubleSlider::setMaxValue(int val)
{
    storeValue(true, float(val));
}

void CDoubleSlider::setEditVisible(bool visible)
{
    if (!m_pMinEdit || !m_pMaxEdit)
        return;
    if (!visible) {
        m_pMinEdit->hide();
        m_pMaxEdit->hide();
        return;
    }
    m_pMinEdit->show();
    m_pMaxEdit->show();
    redrawEdit();
}

// Moving the top-level window sends the slider no Move event of its own, so that window is
// filtered as well. Reparenting can change which window this is, hence the call on ParentChange.
void CDoubleSlider::watchWindow()
{
    QWidget *top = window();
    if (top == m_watchedWindow)
        return;
    // The filter the slider has on itself must stay even if it was its own window; without it
    // eventFilter would no longer see the slider's events.
    if (m_watchedWindow && m_watchedWindow != this)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = top;
    if (top != this)
        top->installEventFilter(this);
}

bool CDoubleSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this) {
        // The edits are windows of their own: they follow the slider's window as well.
        if (watched == m_watchedWindow && event->type() == QEvent::Move)
            placeEdits();
        return CSlider::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::HoverMove:
        updateHoverControl(static_cast<QHoverEvent *>(event)->pos());
        // Consumes the hover move, so the slider's own event handling does not see it.
        return true;
    case QEvent::Show:
        // As separate windows the edits do not appear or vanish with the slider, so Show and Hide
        // are passed on to them.
        m_pMinEdit->show();
        m_pMaxEdit->show();
        break;
    case QEvent::Hide:
        m_pMinEdit->hide();
        m_pMaxEdit->hide();
        break;
    case QEvent::Move:
        placeEdits();
        update();
        break;
    case QEvent::Paint:
        placeEdits();
        break;
    case QEvent::ParentChange:
        watchWindow();
        break;
    default:
        break;
    }
    return CSlider::eventFilter(watched, event);
}

// Where the handles overlap, the active one is tested first, so the pointer keeps the handle it
// already has. With no active handle the upper one goes first.
int CDoubleSlider::hitHandle(const QPoint &pos) const
{
    const bool lowerFirst = m_iActiveHandle == LowerHandle;
    const QRect &first = lowerFirst ? m_rectMinHandle : m_rectMaxHandle;
    const QRect &second = lowerFirst ? m_rectMaxHandle : m_rectMinHandle;
    if (first.contains(pos))
        return lowerFirst ? LowerHandle : UpperHandle;
    if (second.contains(pos))
        return lowerFirst ? UpperHandle : LowerHandle;
    return NoHandle;
}

void CDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    m_iActiveHandle = hitHandle(event->pos());
    // This overrides the hit test: in a range of 0 to 99, two values at 0 activate the upper
    // handle and two at 99 the lower.
    if (toInt(m_fMinValue) == toInt(m_fMaxValue)) {
        const int v = toInt(m_fMinValue);
        // Stacked at one end, only one handle can move away.
        if (std::fabs(v - m_fMinRange) < 0.001f)
            m_iActiveHandle = UpperHandle;
        else if (std::fabs(v - m_fMaxRange) < 0.001f)
            m_iActiveHandle = LowerHandle;
    }
    update();
    emit EditStateChanged();
}

void CDoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && width() > 0) {
        // Maps x across the whole width: for a range of 0 to 200 and a width of 400, x = 100 gives
        // 200 * 100 / 400 = 50, which a right-to-left layout mirrors to 150.
        const float product = (m_fMaxRange - m_fMinRange) * float(event->pos().x());
        int v = toInt(double(m_fMinRange) + double(product) / double(width()));
        // Mirrored about the middle of the range, which holds for any minimum.
        if (layoutDirection() == Qt::RightToLeft)
            v = toInt(double(minimum()) + maximum() - v);
        // A drag can go on outside the widget, where x is negative or beyond the width, so the
        // result is bounded to the range. The other handle sets no limit.
        const float clamped = qBound(m_fMinRange, float(v), m_fMaxRange);
        if (m_iActiveHandle == LowerHandle)
            storeValue(false, clamped);
        else if (m_iActiveHandle == UpperHandle)
            storeValue(true, clamped);
        // Both signals go out for each drag move, even if the stored value stayed the same.
        emit EditStateChanged();
        emit rangechanged(Range());
    }
    update();
}

void CDoubleSlider::keyPressEvent(QKeyEvent *event)
{
    // Calls QWidget's handler and not the slider's, so the arrow keys do not also move the single
    // value of the base slider.
    QWidget::keyPressEvent(event);
    if (m_iActiveHandle != NoHandle && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const bool upper = m_iActiveHandle == UpperHandle;
        const float held = upper ? m_fMaxValue : m_fMinValue;
        const float step = event->key() == Qt::Key_Left ? -m_fSingleStep : m_fSingleStep;
        // Added as double, so a sum past the int limits saturates in toInt. With a step of 10 in a
        // range of 0 to 99, 95 goes to 105 and is then bounded to 99.
        const int next = toInt(double(toInt(held)) + step);
        storeValue(upper, float(qBound(toInt(m_fMinRange), next, toInt(m_fMaxRange))));
    }
    emit EditStateChanged();
    emit rangechanged(Range());
}

void CDoubleSlider::leaveEvent(QEvent *event)
{
    CSlider::leaveEvent(event);
    // With no active handle the arrow keys move nothing until a handle is hovered or pressed
    // again.
    m_iActiveHandle = NoHandle;
    update();
}

void CDoubleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintValueLabel(&painter);
}

void CDoubleSlider::paintValueLabel(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionSlider option;
    initStyleOption(&option);
    QStyle *s = style();

    QStyleOptionSlider groove = option;
    groove.subControls = QStyle::SC_SliderGroove;
    groove.rect = s->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);

    QStyleOptionSlider lower = option;
    lower.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    // The style works out the handle's rectangle from the slider position, so each copy of the
    // option needs its own value before subControlRect is called.
    lower.sliderPosition = lower.sliderValue = toInt(m_fMinValue);
    lower.state |= QStyle::State_Sunken;
    lower.rect = s->subControlRect(QStyle::CC_Slider, &lower, QStyle::SC_SliderHandle, this);

    s->drawComplexControl(QStyle::CC_Slider, &groove, painter, this);

    QStyleOptionSlider upper = option;
    upper.subControls = QStyle::SC_SliderHandle;
    upper.sliderPosition = upper.sliderValue = toInt(m_fMaxValue);
    upper.rect = s->subControlRect(QStyle::CC_Slider, &upper, QStyle::SC_SliderHandle, this);

    painter->save();
    // The pen is as thick as the groove is high, so one line fills the stretch between the
    // handles. It is drawn after the groove and before the handles, which then cover its ends.
    painter->setPen(QPen(CStyleProperty::Instance().m_DoubleSilderPageColor, groove.rect.height()));
    painter->drawLine(lower.rect.center() + QPoint(0, 1), upper.rect.center() + QPoint(0, 1));
    painter->restore();

    // Kept for hitHandle, the hover code and placeEdits; before the first paint there is no handle
    // geometry to hit.
    m_rectMinHandle = lower.rect;
    m_rectMaxHandle = upper.rect;

    lower.activeSubControls = m_iActiveHandle == LowerHandle ? QStyle::SC_SliderHandle : QStyle::SC_None;
    upper.activeSubControls = m_iActiveHandle == UpperHandle ? QStyle::SC_SliderHandle : QStyle::SC_None;
    // The active handle is drawn last, on top.
    if (m_iActiveHandle == LowerHandle) {
        s->drawComplexControl(QStyle::CC_Slider, &upper, painter, this);
        s->drawComplexControl(QStyle::CC_Slider, &lower, painter, this);
    } else {
        s->drawComplexControl(QStyle::CC_Slider, &lower, painter, this);
        s->drawComplexControl(QStyle::CC_Slider, &upper, painter, this);
    }

    // A disabled slider keeps the handles drawn by the style and gets no circles.
    if (!isEnabled())
        return;
    const bool lowerActive = m_iActiveHandle == LowerHandle;
    const bool upperActive = m_iActiveHandle == UpperHandle;
    // Save and restore keep painter changes made for one circle from reaching the other.
    painter->save();
    paintCircleHandle(painter, m_rectMinHandle.center(), Qt::Horizontal, lowerActive);
    painter->restore();
    painter->save();
    paintCircleHandle(painter, m_rectMaxHandle.center(), Qt::Horizontal, upperActive);
    painter->restore();
}

QStyle::SubControl CDoubleSlider::newHoverControl(const QPoint &pos)
{
    const int hit = hitHandle(pos);
    if (hit == NoHandle) {
        m_hoverControl = QStyle::SC_None;
        m_rectHover = QRect();
    } else {
        // Hovering is enough to make a handle active, so the arrow keys act on the one last under
        // the pointer. Moving off both handles keeps it active until leaveEvent.
        m_iActiveHandle = hit;
        m_hoverControl = QStyle::SC_SliderHandle;
        m_rectHover = hit == LowerHandle ? m_rectMinHandle : m_rectMaxHandle;
    }
    return m_hoverControl;
}

bool CDoubleSlider::updateHoverControl(const QPoint &pos)
{
    // Read before newHoverControl overwrites both members, so the area just left can be repainted
    // along with the one entered.
    const QRect lastRect = m_rectHover;
    const QStyle::SubControl last = m_hoverControl;
    const bool changed = newHoverControl(pos) != last;
    if (changed && testAttribute(Qt::WA_Hover)) {
        update(m_rectMinHandle);
        update(m_rectMaxHandle);
        update(lastRect);
        update(m_rectHover);
    }
    return changed;
}

void CDoubleSlider::placeEdits()
{
    auto place = [this](CLineEdit *edit, const QRect &handle) {
        // The edits need global coordinates as windows of their own. 35 is their fixed height, so
        // the bottom of an edit meets the top of its handle; a handle centred at x = 100 puts the
        // 65 wide edit at 100 - 32 = 68.
        edit->move(mapToGlobal(QPoint(handle.center().x() - edit->width() / 2, handle.top() - 35)));
    };
    place(m_pMinEdit, m_rectMinHandle);
    place(m_pMaxEdit, m_rectMaxHandle);
}

void CDoubleSlider::redrawEdit()
{
    update();
    // A changed text emits textChanged, which renews the out-of-range mark, but not
    // editingFinished, so nothing is stored back.
    m_pMinEdit->setText(QString::number(double(m_fMinValue), 'g', 6));
    m_pMaxEdit->setText(QString::number(double(m_fMaxValue), 'g', 6));
    placeEdits();
    // Close handles make the edits overlap, so the one of the active handle is brought to the
    // front.
    if (m_iActiveHandle == LowerHandle)
        m_pMinEdit->raise();
    else if (m_iActiveHandle == UpperHandle)
        m_pMaxEdit->raise();
    update();
}

void CDoubleSlider::setChangeRange(int Vmin, int Vmax)
{
    // Both handles go to the ends of the new range: values 20 and 60 become 0 and 50 for a range
    // of 0 to 50. They are written directly, without the signals of storeValue. An empty range
    // such as 5 to 5 falls back to 0 to 99.
    if (Vmin < Vmax) {
        m_fMinRange = m_fMinValue = float(Vmin);
        m_fMaxRange = m_fMaxValue = float(Vmax);
    } else {
        m_fMinRange = m_fMinValue = 0;
        m_fMaxRange = m_fMaxValue = 99;
    }
}

// Runs while the user types and changes only the look of the edit; finishEdit does the clamping
// later.
void CDoubleSlider::markOutOfRange(CLineEdit *edit, const QString &text)
{
    const qint64 number = editNumber(text);
    const bool outside = number < qint64(m_fMinRange) || number > qint64(m_fMaxRange);
    edit->setObjectName(outside ? QString::fromLatin1(kDangerName) : QString());
    // A style sheet rule chosen by object name is applied again only when the widget is polished
    // anew.
    style()->unpolish(edit);
    style()->polish(edit);
}

void CDoubleSlider::MinEditChanged(QString Curstring)
{
    markOutOfRange(m_pMinEdit, Curstring);
}

void CDoubleSlider::MaxEditChanged(QString Curstring)
{
    markOutOfRange(m_pMaxEdit, Curstring);
}

void CDoubleSlider::finishEdit(CLineEdit *edit, float &value, float rangeEnd, bool upper)
{
    const QString text = edit->text();
    if (text.isEmpty()) {
        // An emptied edit sends its handle to its own end of the range, the lower one to the
        // minimum and the upper one to the maximum.
        storeValue(upper, rangeEnd);
    } else {
        // Digits beyond int stay clamped rather than wrapping.
        const qint64 number = editNumber(text);
        const int clamped = int(qBound<qint64>(qint64(toInt(m_fMinRange)), number, qint64(toInt(m_fMaxRange))));
        if (float(clamped) != value)
            storeValue(upper, float(clamped));
        // Writes the clamped number back, so 250 typed in a range of 0 to 99 reads 99.
        edit->setText(QString::number(clamped));
    }
    // Paints a visible slider at once, so the handle rectangles match the new value before this
    // returns.
    repaint();
}

void CDoubleSlider::onMinEditFinshed()
{
    finishEdit(m_pMinEdit, m_fMinValue, m_fMinRange, false);
}

void CDoubleSlider::onMaxEditFinshed()
{
    finishEdit(m_pMaxEdit, m_fMaxValue, m_fMaxRange, true);
}

} // namespace Tovalin
