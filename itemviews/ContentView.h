#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Tovalin {

class CLabel;

// The message panel a pop-up list shows in place of rows when it has none.
class TOVALIN_EXPORT CContentView : public QFrame
{
    Q_OBJECT
public:
    explicit CContentView(QWidget *parent = nullptr);
    ~CContentView() override;

    void setText(const QString &text);
    QString text() const;

private:
    CLabel *m_label;
};

} // namespace Tovalin
