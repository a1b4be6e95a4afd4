/*
 * Ties an overlay to its bar: taking the bar also makes it the QObject parent, so the bar's
 * destruction deletes the overlay too.
 */
#include "timeslider/AbstractDelegate.h"

#include "timeslider/AnimationProgressBar.h"

namespace Tovalin {

CAbstractDelegate::CAbstractDelegate(QObject *parent)
    : QObject(parent)
{
}

CAbstractDelegate::~CAbstractDelegate() = default;

CAnimationProgressBar *CAbstractDelegate::AnimationProgressBar() const
{
    return m_pBar;
}

void CAbstractDelegate::Clear()
{
}

void CAbstractDelegate::SetAnimationProgressBar(CAnimationProgressBar *bar)
{
    setParent(bar);
    m_pBar = bar;
}

} // namespace Tovalin
