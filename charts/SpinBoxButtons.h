#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>

#include <functional>

class QAbstractSpinBox;
class QLineEdit;
class QString;
class QTimer;
class QVBoxLayout;

namespace Tovalin {

class CIconPushButton;

// The two stacked step buttons of the library's spin boxes: they sit at the
// right edge inside the field, repeat every 300 ms while held, and grey out
// when the typed value reaches the matching limit. The spin box hands in how
// to step and where its limits are.
class TOVALIN_EXPORT CSpinBoxButtons : public QObject
{
    Q_OBJECT
public:
    CSpinBoxButtons(QAbstractSpinBox *box, QLineEdit *edit, std::function<void(int)> step,
                    std::function<double()> minimum, std::function<double()> maximum);
    ~CSpinBoxButtons() override;

    CIconPushButton *upButton() const;
    CIconPushButton *downButton() const;
    QTimer *upTimer() const;
    QTimer *downTimer() const;

    void updateButtonState();
    // Text alignment for the box's reading direction.
    void updateAlignment();
    // Every edit of the box's text updates the buttons, then goes to edited;
    // the text takes the alignment of the reading direction; a disabled box
    // shows the forbidden cursor.
    void follow(const std::function<void(const QString &)> &edited);

    // A typed number past a limit of the box brings the box to that limit;
    // the box then reports its text.
    template <typename Box, typename Number>
    static void pullIntoRange(Box *box, Number typed)
    {
        if (typed > box->maximum())
            box->setValue(box->maximum());
        else if (typed < box->minimum())
            box->setValue(box->minimum());
        emit box->textChanged(box->text());
    }

private:
    void stepUp();
    void stepDown();
    void startRepeat(QTimer *&timer, void (CSpinBoxButtons::*step)());

    QAbstractSpinBox *m_box;
    QLineEdit *m_edit;
    std::function<void(int)> m_step;
    std::function<double()> m_minimum;
    std::function<double()> m_maximum;
    CIconPushButton *m_pUpBtn;
    CIconPushButton *m_pDownBtn;
    QVBoxLayout *m_pBtnLayout;
    QTimer *m_pUpTimer;
    QTimer *m_pDownTimer;
};

} // namespace Tovalin
