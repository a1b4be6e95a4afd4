#pragma once

#include "foundation/Global.h"
#include "itemviews/AbstractNestView.h"

#include <QtCore/QObject>

namespace Tovalin {

// Keeps a table's first columns, last columns or both in place while the
// rest scrolls sideways beneath them. The host fills a
// CFreezeParentTableView and hands it over once with setTableView; the
// container covers the frozen columns with further views over the same
// model, keeps vertical scrolling and the hover, pressed and selected rows
// of all views in step, and relays the frozen views' signals to the main
// table.
class TOVALIN_EXPORT CFreezeTableView : public CAbstractNestView
{
    Q_OBJECT
public:
    enum FreezeFlag { FreezeLeft = 0x1, FreezeRight = 0x10 };
    Q_ENUM(FreezeFlag)

    explicit CFreezeTableView(QWidget *parent = nullptr);
    ~CFreezeTableView() override;

    // Works once. Refuses a null view and one without a model; the counts
    // are kept to the model's columns.
    void setTableView(CFreezeParentTableView *view, int flags, int leftCount, int rightCount);

    int freezeFlags() const { return m_freezeFlags; }
    int leftCount() const { return m_leftCount; }
    int rightCount() const { return m_rightCount; }
    CFreezeParentTableView *leftView() const;
    CFreezeParentTableView *rightView() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateFreezeViewColumn(int index, int oldSize, int newSize);

private:
    CFreezeParentTableView *createFreezeView(CFreezeParentTableView *view, FreezeFlag side, int count);
    void updateViewState(CFreezeParentTableView *a, CFreezeParentTableView *b);
    void forgetViews();

    int m_freezeFlags = FreezeLeft;
    int m_leftCount = 0;
    int m_rightCount = 0;
};

} // namespace Tovalin
