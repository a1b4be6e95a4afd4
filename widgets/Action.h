#pragma once

#include "foundation/Global.h"
#include "foundation/MultiPairData.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

class QToolButton;

namespace Tovalin {

// An action that carries key/value data and can mirror itself (text, icon,
// tips, check state, enabled and visible) onto a linked tool button, whose
// clicks trigger it.
class TOVALIN_EXPORT CAction : public QAction, public CMultiPairData
{
    Q_OBJECT
public:
    CAction(const QIcon &icon, const QString &text, QObject *parent = nullptr);
    CAction(const QString &text, QObject *parent = nullptr);
    explicit CAction(QObject *parent = nullptr);
    ~CAction() override;

    void SetLinkButton(QToolButton *button);
    // The linked button, or null when there is none or it was destroyed.
    QToolButton *GetLinkButton() const;
    void ClearLinkButton();

private slots:
    void OnChanged();

private:
    void init();

    QPointer<QToolButton> m_linkButton;
};

} // namespace Tovalin
