#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

namespace Tovalin {

class CShadowDrawDelegate;

// The panel inside a shadow frame, lying exactly behind the content: styled
// by a style sheet, or painted by a delegate when one is set.
class TOVALIN_EXPORT CShadowDrawWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CShadowDrawWidget(QWidget *parent = nullptr);
    ~CShadowDrawWidget() override;

    // The delegate is not owned; a destroyed delegate is forgotten.
    void setDrawDelegate(CShadowDrawDelegate *delegate);
    CShadowDrawDelegate *drawDelegate() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<CShadowDrawDelegate> m_delegate;
};

} // namespace Tovalin
