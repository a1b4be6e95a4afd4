#pragma once

#include "widgets/LineEdit.h"

namespace Tovalin {

// Password entry: the text is masked and never goes through the clipboard,
// neither out (cut, copy) nor in (paste, middle-click paste, drops).
class TOVALIN_EXPORT CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CPasswordLineEdit(QWidget *parent = nullptr);
    ~CPasswordLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace Tovalin
