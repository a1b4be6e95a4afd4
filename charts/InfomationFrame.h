#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;

namespace Tovalin {

// One legend entry: a small colour swatch and a name.
class TOVALIN_EXPORT CInfomationFrame : public QFrame
{
    Q_OBJECT
public:
    CInfomationFrame(const QString &text, const unsigned int &color, QWidget *parent);
    ~CInfomationFrame() override;

private:
    QHBoxLayout *m_pLayout;
};

} // namespace Tovalin
