// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace Tovalin {

class CFancyLineEdit;
class CIconButton;

// The two side buttons of a fancy line edit and what belongs to each.
// Library-internal; indexed by CFancyLineEdit::Side.
class CFancyLineEditPrivate : public QObject
{
    Q_OBJECT
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit *parent);

    // The side of a button, or -1.
    int sideOf(const QObject *button) const;

    CFancyLineEdit *m_lineEdit;
    // Not owned: a menu the host deletes is forgotten.
    QPointer<QMenu> m_menu[2];
    bool m_menuTabFocusTrigger[2] = {false, false};
    CIconButton *m_iconButton[2];
    bool m_iconVisible[2] = {false, false};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Tovalin
