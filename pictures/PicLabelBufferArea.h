#pragma once

#include "foundation/Global.h"
#include "pictures/PicLabelBufferList.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

namespace Tovalin {


// Scrolls a buffered picture list and tells it the first row in view. While
// the list loads it stays silent and reports the row once the pass is over.
class TOVALIN_EXPORT CPicLabelBufferArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CPicLabelBufferArea(QWidget *parent = nullptr);
    CPicLabelBufferArea(unsigned int viewW, unsigned int viewH, unsigned int picW, unsigned int picH,
                        QWidget *parent = nullptr);
    ~CPicLabelBufferArea() override;

    void InitBufferArea(unsigned int viewW, unsigned int viewH, unsigned int picW, unsigned int picH);
    void SetPicLabelList(CPicLabelBufferList *list);
    CPicLabelBufferList *GetPicLabelList() const { return m_pPicLabelList; }
    unsigned int GetRowStep() const { return m_uRowStep; }
    bool IsLoading() const { return m_bLoading; }

signals:
    void SignalViewRowChanged(uint uiFirstRow);

public slots:
    void OnSrcollValueChanged(int iValue);
    void OnLoadFinished();
    void OnLoadStart();

private:
    void reportRow(int value);

    unsigned int m_uPicWidth = 0;
    unsigned int m_uPicHeight = 0;
    QPointer<CPicLabelBufferList> m_pPicLabelList;
    unsigned int m_uRowStep = 0;
    bool m_bLoading = false;
};

} // namespace Tovalin
