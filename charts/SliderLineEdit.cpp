/*
 * Keeps a slider and a number edit on one value, which the getter reads from the slider. Slider
 * moves reach the edit through OnSliderValueChanged, and typing reaches the slider through
 * OnTextEditChanged. A new range goes to the validator and the slider first, then UpdateEditWidth
 * makes room for its limits.
 */
#include "charts/SliderLineEdit.h"

#include "charts/Slider.h"
#include "charts/UiSliderLineEditClass.h"
#include "foundation/IntValidator.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>

namespace Tovalin {

CSliderLineEdit::CSliderLineEdit(QWidget *parent)
    : QFrame(parent)
    , m_pUi(new Ui::UiSliderLineEditClass)
{
    m_pUi->setupUi(this);
    m_pUi->lineEdit->setText(QString::number(m_pUi->horizontalSlider->value()));
    m_pValidator = new CIntValidator(m_pUi->horizontalSlider->minimum(), m_pUi->horizontalSlider->maximum(), this);
    m_pUi->lineEdit->setValidator(m_pValidator);
    // Through this filter the Polish event, sent before the first show, gives the edit its
    // measured width.
    m_pUi->lineEdit->installEventFilter(this);
}

CSliderLineEdit::~CSliderLineEdit()
{
    delete m_pUi;
}

void CSliderLineEdit::SetValue(int value)
{
    CSlider *slider = m_pUi->horizontalSlider;
    const int v = qBound(slider->minimum(), value, slider->maximum());
    // Blocked signals keep OnSliderValueChanged from running, so the text is set by hand;
    // listeners on the slider hear nothing.
    const QSignalBlocker sliderBlocker(slider);
    const QSignalBlocker editBlocker(m_pUi->lineEdit);
    slider->setValue(v);
    m_pUi->lineEdit->setText(QString::number(v));
}

int CSliderLineEdit::GetValue()
{
    return m_pUi->horizontalSlider->value();
}

void CSliderLineEdit::SetMinimum(int minimum)
{
    m_pValidator->setBottom(minimum);
    m_pUi->horizontalSlider->setMinimum(minimum);
    // Comes last, as the width is measured from the slider's new limits.
    UpdateEditWidth();
}

void CSliderLineEdit::SetMaximum(int maximum)
{
    m_pValidator->setTop(maximum);
    m_pUi->horizontalSlider->setMaximum(maximum);
    UpdateEditWidth();
}

void CSliderLineEdit::SetRange(int minimum, int maximum)
{
    m_pValidator->setRange(minimum, maximum);
    m_pUi->horizontalSlider->setRange(minimum, maximum);
    UpdateEditWidth();
}

int CSliderLineEdit::Minimum() const
{
    return m_pUi->horizontalSlider->minimum();
}

int CSliderLineEdit::Maximum() const
{
    return m_pUi->horizontalSlider->maximum();
}

bool CSliderLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pUi->lineEdit) {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            UpdateEditWidth();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// The edit is 35 pixels wide, unless the theme's font and padding need more
// for the widest number of the range: a value is never shown cut.
void CSliderLineEdit::UpdateEditWidth()
{
    constexpr int kEditWidth = 35;
    // QLineEdit's size hint is room for 17 "x" plus its frame, padding and
    // margins under the current style: what is not the 17 "x" is the chrome.
    constexpr int kHintChars = 17;
    CLineEdit *edit = m_pUi->lineEdit;
    const QFontMetrics metrics = edit->fontMetrics();
    // With an "x" of 6 pixels and a hint of 121, the chrome is 121 - 102 = 19. A widest number of
    // 18 then needs 18 + 19 + 1 = 38 pixels; one of 12 needs 32 and gets 35.
    const int chrome = edit->sizeHint().width() - kHintChars * metrics.horizontalAdvance(QLatin1Char('x'));
    const int widest = qMax(metrics.horizontalAdvance(QString::number(Minimum())),
                            metrics.horizontalAdvance(QString::number(Maximum())));
    // One more pixel for the cursor, which the edit keeps visible after the text.
    edit->setFixedWidth(qMax(kEditWidth, widest + chrome + 1));
}

void CSliderLineEdit::SetEditEnable(bool enable)
{
    m_pUi->lineEdit->setReadOnly(!enable);
}

void CSliderLineEdit::OnSliderValueChanged(int iValue)
{
    m_pUi->lineEdit->setText(QString::number(iValue));
}

void CSliderLineEdit::OnTextEditChanged(QString text)
{
    CSlider *slider = m_pUi->horizontalSlider;
    bool ok = false;
    const qint64 typed = text.toLongLong(&ok);
    // Text that is no number counts as 0. In a range of 0 to 100, "250" sets 100 and is rewritten,
    // while an empty edit sets 0 and stays empty.
    const qint64 number = ok ? typed : 0;
    const int v = int(qBound<qint64>(slider->minimum(), number, slider->maximum()));
    {
        // Unblocked, the slider would write its number back during typing and turn "007" into "7".
        const QSignalBlocker blocker(slider);
        slider->setValue(v);
    }
    if (v != number)
        m_pUi->lineEdit->setText(QString::number(v));
}

} // namespace Tovalin
