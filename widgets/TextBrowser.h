#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QTextBrowser>

namespace Tovalin {

class CScrollBarDelegate;

// A text browser with the library's overlay scroll bars.
class TOVALIN_EXPORT CTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CTextBrowser(QWidget *parent = nullptr);
    ~CTextBrowser() override;

    void setScrollBarAlwaysShow(bool alwaysShow);
    CScrollBarDelegate *scrollBarDelegate() const;

private:
    CScrollBarDelegate *m_delegate;
};

} // namespace Tovalin
