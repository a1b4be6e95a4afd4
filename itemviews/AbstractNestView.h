#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace Tovalin {

class CFreezeParentTableView;

// The base of a container that nests one main view and views laid over it.
class TOVALIN_EXPORT CAbstractNestView : public QWidget
{
public:
    explicit CAbstractNestView(QWidget *parent = nullptr);
    ~CAbstractNestView() override;

    CFreezeParentTableView *mainView() const { return m_mainView; }
    // The views laid over the main one, in the order made.
    QList<QWidget *> nestedViews() const { return m_nestedViews; }

protected:
    CFreezeParentTableView *m_mainView = nullptr;
    QList<QWidget *> m_nestedViews;
};

} // namespace Tovalin
