#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QListView>

namespace Tovalin {

class CScrollBarDelegate;

// A list view with the library's overlay scroll bars and no focus frame. It
// announces every model it is given, the same one again included.
class TOVALIN_EXPORT CListView : public QListView
{
    Q_OBJECT
public:
    explicit CListView(QWidget *parent = nullptr);
    ~CListView() override;

    CScrollBarDelegate *scrollBarDelegate() const;

    void setModel(QAbstractItemModel *model) override;

signals:
    void SignalModelChanged();

protected:
    CScrollBarDelegate *m_scrollBarDelegate;
};

} // namespace Tovalin
