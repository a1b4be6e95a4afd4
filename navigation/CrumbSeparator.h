// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QLabel>

namespace Tovalin {

// The mark between two titles of CCrumb; its look comes from the style sheets.
class CCrumbSeparator : public QLabel
{
    Q_OBJECT
public:
    explicit CCrumbSeparator(QWidget *parent = nullptr);
};

} // namespace Tovalin
