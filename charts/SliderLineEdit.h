#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Ui {
class UiSliderLineEditClass;
}

namespace Tovalin {

class CIntValidator;

// A horizontal slider with a narrow number edit to its right; both always
// hold the same integer within the slider's range.
class TOVALIN_EXPORT CSliderLineEdit : public QFrame
{
    Q_OBJECT
public:
    explicit CSliderLineEdit(QWidget *parent = nullptr);
    ~CSliderLineEdit() override;

    void SetValue(int value);
    int GetValue();
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    void SetRange(int minimum, int maximum);
    int Minimum() const;
    int Maximum() const;
    void SetEditEnable(bool enable);

public slots:
    void OnSliderValueChanged(int iValue);
    void OnTextEditChanged(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateEditWidth();

    Ui::UiSliderLineEditClass *m_pUi;
    CIntValidator *m_pValidator;
};

} // namespace Tovalin
