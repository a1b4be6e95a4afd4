#pragma once

#include "foundation/Global.h"
#include "itemviews/TableView.h"

namespace Tovalin {

class CFreezeTableDelegate;

// A table whose cells a CFreezeTableDelegate paints. It reports the row
// under the pointer and the row pressed, and paints the hover and selected
// rows its delegate holds, so that several views over one model can show
// one hover row and one selected row.
class TOVALIN_EXPORT CFreezeParentTableView : public CTableView
{
    Q_OBJECT
public:
    explicit CFreezeParentTableView(QWidget *parent = nullptr);
    ~CFreezeParentTableView() override;

    CFreezeTableDelegate *tableDelegate() const;

signals:
    // The row under the pointer; -1 over empty space and when it leaves.
    void hoverItemChanged(int index);
    // Emitted by hosts only: the other views take the row as pressed.
    void pressedItemChanged(int index);
    // The row pressed; -1 for empty space.
    void selectedItemChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    CFreezeTableDelegate *m_freezeDelegate = nullptr;
};

} // namespace Tovalin
