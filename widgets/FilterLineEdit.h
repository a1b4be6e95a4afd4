#pragma once

#include "widgets/FancyLineEdit.h"

namespace Tovalin {

// The ready-made filter field: placeholder "Filter", a clear button at the
// end that shows only while there is text, and the filter text whenever it
// changes.
class TOVALIN_EXPORT CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT
public:
    explicit CFilterLineEdit(QWidget *parent = nullptr);
    ~CFilterLineEdit() override;

signals:
    void SignalFilterChanged(QString strFilter);

private slots:
    void OnTextChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QString m_lastFilterText;
};

} // namespace Tovalin
