#pragma once

#include "timeslider/TimeSliderData.h"

#include <QtCore/QList>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

class QButtonGroup;
class QFormLayout;
class QRadioButton;

namespace Tovalin {

class CCheckBox;
class CLabel;

// The pop-up in which the user picks the record types the slider shows (one
// box a type plus "All") and the storage its recordings come from. Every
// change applies at once.
class TOVALIN_EXPORT CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget *parent = nullptr);
    ~CTimeSliderFilterPopup() override;

    void AddRecordType(const QIcon &icon, const QString &name, int type);
    void ClearRecordTypes();
    void GetCheckedTypes(QList<int> &out);
    void SetTypeChecked(int type, bool checked);
    void SetStorageSetting(const StorageSetting &setting, int currentType, int currentId);
    bool IsEmpty();

signals:
    // The record types to hide.
    void SignalFilter(QList<int> listFiltered);
    void SignalResized(QSize new_size, QSize old_size);
    void SignalStorageTypeChanged(int iStorageType, int iStorageid);

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();
    void OnRadioStorageClick();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    QFormLayout *m_pFormLayout;
    CLabel *m_pTypeLabel = nullptr;
    CLabel *m_pStorageLabel = nullptr;
    CCheckBox *m_pAllBox;
    // Boxes in the order added, so the filtered list keeps that order.
    QList<QPair<CCheckBox *, int>> m_boxes;
    QList<int> m_appliedTypes;
    QButtonGroup *m_pStorageGroup;
    QRadioButton *m_pFirstStorage;
    QRadioButton *m_pSecondStorage;
    int m_iStorageType = 0;
    int m_iStorageId = 0;
    StorageSetting m_storageSetting;
    bool m_bStorageSet = false;
};

} // namespace Tovalin
