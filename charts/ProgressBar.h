#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QProgressBar>

namespace Tovalin {

// A plain progress bar with a type of its own, so style sheets can give it
// (and the table cells drawn with its style) a look by type. It paints
// nothing itself: the style does.
class TOVALIN_EXPORT CProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CProgressBar(QWidget *parent = nullptr);
    ~CProgressBar() override;
};

} // namespace Tovalin
