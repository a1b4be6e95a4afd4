#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QDialog>

namespace Tovalin {

// Base of the library's dialogs, so style sheets can select them by type.
class TOVALIN_EXPORT CDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDialog() override;
};

} // namespace Tovalin
