#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QListWidget>

namespace Tovalin {

// A list widget whose scroll bars are the library's themed ones.
class TOVALIN_EXPORT CListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CListWidget(QWidget *parent = nullptr);
    ~CListWidget() override;
};

} // namespace Tovalin
