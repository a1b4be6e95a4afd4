/*
 * Attaches a CScrollBarDelegate to the browser and forwards the always-show setting to it.
 */
#include "widgets/TextBrowser.h"

#include "widgets/ScrollBarDelegate.h"

namespace Tovalin {

CTextBrowser::CTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
    , m_delegate(new CScrollBarDelegate(this))
{
}

// The delegate is the browser's child, so it needs no delete here.
CTextBrowser::~CTextBrowser() = default;

void CTextBrowser::setScrollBarAlwaysShow(bool alwaysShow)
{
    m_delegate->setScrollBarAlwaysShow(alwaysShow);
}

CScrollBarDelegate *CTextBrowser::scrollBarDelegate() const
{
    return m_delegate;
}

} // namespace Tovalin
