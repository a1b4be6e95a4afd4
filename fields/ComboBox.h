#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>

namespace Tovalin {

class CShadowWidget;

// A combo box with the library's height, a themed list and delegate for
// Qt's own pop-up, and the forbidden cursor over it while it is disabled.
class TOVALIN_EXPORT CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent = nullptr);
    ~CComboBox() override;

    // Appends a row with the text, the user data (Qt::UserRole) and the tip
    // as its tooltip.
    void AddItem(const QString &text, const QString &tip = QString(), const QVariant &userData = QVariant());

    void showPopup() override;

private:
    // The shadow of Qt's pop-up window, made when it first opens.
    QPointer<CShadowWidget> m_popupShadow;
};

} // namespace Tovalin
