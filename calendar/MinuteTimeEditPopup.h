#pragma once

#include "widgets/Frame.h"

class QTableWidgetItem;

namespace Tovalin {

class CNewTableWidget;

// A child picker of the minutes as a grid of cells; pressing or dragging
// over a cell reports its value.
class TOVALIN_EXPORT CMinuteTimeEditPopup : public CFrame
{
    Q_OBJECT
public:
    explicit CMinuteTimeEditPopup(QWidget *parent = nullptr);
    ~CMinuteTimeEditPopup() override;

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
