#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QPushButton>

class QHBoxLayout;
class QToolButton;

namespace Tovalin {

// A push button that carries a row of small flat tool buttons inside it,
// at its right or its left end.
class TOVALIN_EXPORT CFancyButton : public QPushButton
{
    Q_OBJECT

public:
    enum AlignDirection
    {
        AlignRightEnd = 0,
        AlignLeftEnd = 1
    };
    Q_ENUM(AlignDirection)

    explicit CFancyButton(QWidget *parent = nullptr);

    // Rebuilds the row; tool buttons added before stay children but are no
    // longer laid out.
    void SetAlignDirectin(const CFancyButton::AlignDirection &direction);
    // The newest button comes first in the row. It belongs to this button.
    QToolButton *AddButton(const QString &text, const QIcon &icon);

private:
    QHBoxLayout *m_layout = nullptr;
};

} // namespace Tovalin
