#pragma once

#include "widgets/Frame.h"

class QTableWidgetItem;

namespace Tovalin {

class CNewTableWidget;

// A child picker of the hours as a grid of cells; pressing or dragging
// over a cell reports its value.
class TOVALIN_EXPORT CHourTimeEditPopup : public CFrame
{
    Q_OBJECT
public:
    explicit CHourTimeEditPopup(QWidget *parent = nullptr);
    ~CHourTimeEditPopup() override;

    void SetCurrentText(const QString &text);
    CNewTableWidget *table() const { return m_pTable; }

public slots:
    void OnItemPressed(QTableWidgetItem *pItem);

signals:
    void SignalTimeChanged(int iTime);
    void SignalPopup(bool isPopup);

private:
    CNewTableWidget *m_pTable = nullptr;
};

} // namespace Tovalin
