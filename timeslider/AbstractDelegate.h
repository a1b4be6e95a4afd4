#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>

class QPainter;

namespace Tovalin {

class CAnimationProgressBar;

// An overlay of the animated time bar: it paints over the scale and is
// offered every click before the bar handles it.
class TOVALIN_EXPORT CAbstractDelegate : public QObject
{
    Q_OBJECT
public:
    explicit CAbstractDelegate(QObject *parent = nullptr);
    ~CAbstractDelegate() override;

    CAnimationProgressBar *AnimationProgressBar() const;

public slots:
    virtual void Clear();
    virtual void Paint(QPainter &painter) = 0;
    // True when the delegate handled a click at pos (bar coordinates).
    virtual bool OnClicked(QPoint pos) = 0;

protected:
    // The bar calls this when it takes the delegate: the bar becomes its parent.
    void SetAnimationProgressBar(CAnimationProgressBar *bar);

private:
    friend class CAnimationProgressBar;
    CAnimationProgressBar *m_pBar = nullptr;
};

} // namespace Tovalin
