#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;
class QTimer;

namespace Tovalin {

class CIconPushButton;
class CSlider;

// A minus button, a horizontal slider with its value tip, and a plus
// button in a row. A click steps the slider once; a held button repeats
// the step every 100 ms.
class TOVALIN_EXPORT CButtonSlider : public QFrame
{
    Q_OBJECT
public:
    explicit CButtonSlider(QWidget *parent = nullptr);
    ~CButtonSlider() override;

    void InitUI();
    CSlider *GetSlider();
    CIconPushButton *GetAddBtn();
    CIconPushButton *GetMinusBtn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpBtnPressed();
    void UpBtnReleased();
    void UpBtnChanged();
    void DownBtnPressed();
    void DownBtnReleased();
    void DownBtnChanged();
    void step(int direction);
    void startRepeat(QTimer *&timer, void (CButtonSlider::*stepper)());

    CSlider *m_pSlider = nullptr;
    CIconPushButton *m_pAddBtn = nullptr;
    CIconPushButton *m_pMinusBtn = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QTimer *m_pUpTimer = nullptr;
    QTimer *m_pDownTimer = nullptr;
};

} // namespace Tovalin
