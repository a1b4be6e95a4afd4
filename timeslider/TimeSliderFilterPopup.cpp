/*
 * Shows a pop-up frame with one check box per record type, an "All" box above them and two radio
 * buttons for the storage. A change of a type box runs through OnFilterStateChanged, a change of
 * "All" through OnStateChanged, and both end in OnClickOkBtn, which stores the checked types and
 * signals the unchecked ones. Updates that only bring the boxes into step with each other go
 * through setCheckedQuietly, so they don't run back into those slots. Storage clicks take their
 * own path and signal only a real change of storage.
 */
#include "timeslider/TimeSliderFilterPopup.h"

#include "Button/CheckBox.h"
#include "Button/RadioButton.h"
#include "Label/Label.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {
void setCheckedQuietly(QCheckBox *box, Qt::CheckState state)
{
    const bool blocked = box->blockSignals(true);
    box->setCheckState(state);
    // Puts back the former blocking state instead of plain false, so a box that was already
    // blocked stays blocked.
    box->blockSignals(blocked);
}
} // namespace

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(9, 9, 9, 9);
    grid->setSpacing(0);

    // The title and "All" take rows 0 and 1 of this form; AddRecordType and IsEmpty count on
    // exactly these two items being there.
    m_pFormLayout = new QFormLayout;
    m_pFormLayout->setContentsMargins(0, 0, 0, 0);
    m_pFormLayout->setSpacing(0);
    m_pTypeLabel = new CLabel(this);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pTypeLabel);
    m_pAllBox = new CCheckBox(this);
    m_pFormLayout->setWidget(1, QFormLayout::LabelRole, m_pAllBox);
    connect(m_pAllBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);
    grid->addLayout(m_pFormLayout, 0, 0);

    // The library's radio buttons, so that the storage choice wears the
    // theme's indicators like the record-type boxes above it.
    m_pFirstStorage = new CRadioButton(QStringLiteral("Storage1"), this);
    m_pSecondStorage = new CRadioButton(QStringLiteral("Storage2"), this);
    m_pStorageGroup = new QButtonGroup(this);
    m_pStorageGroup->setExclusive(true);
    m_pStorageGroup->addButton(m_pFirstStorage, 0);
    m_pStorageGroup->addButton(m_pSecondStorage, 1);
    m_pFirstStorage->setChecked(true);

    auto *storage = new QVBoxLayout;
    storage->setObjectName(QStringLiteral("VBoxLayout"));
    storage->setContentsMargins(0, 0, 0, 0);
    storage->setSpacing(0);
    m_pStorageLabel = new CLabel(this);
    storage->addWidget(m_pStorageLabel);
    storage->addWidget(m_pFirstStorage);
    storage->addWidget(m_pSecondStorage);
    // clicked comes from the user only, not from setChecked, so SetStorageSetting can select a
    // button without a storage signal going out.
    connect(m_pFirstStorage, &QRadioButton::clicked, this, &CTimeSliderFilterPopup::OnRadioStorageClick);
    connect(m_pSecondStorage, &QRadioButton::clicked, this, &CTimeSliderFilterPopup::OnRadioStorageClick);
    grid->addLayout(storage, 1, 0);
    // Has to come last, as it writes to both labels and the "All" box.
    retranslate();
}

CTimeSliderFilterPopup::~CTimeSliderFilterPopup() = default;

// Adds a checked box and counts its type as applied at once, without emitting SignalFilter. A type
// that is already applied is ignored.
void CTimeSliderFilterPopup::AddRecordType(const QIcon &icon, const QString &name, int type)
{
    if (m_appliedTypes.contains(type))
        return;
    // In a button text a single ampersand marks a shortcut key and a doubled one shows as itself,
    // so "A&B" becomes "A&&B".
    QString text = name;
    const int ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand >= 0)
        text.insert(ampersand, QLatin1Char('&'));
    auto *box = new CCheckBox(text);
    connect(box, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    box->setIcon(icon);
    setCheckedQuietly(box, Qt::Checked);
    setCheckedQuietly(m_pAllBox, Qt::Checked);

    // Two boxes a row from row 2 on: left, right, left, ...
    const int slot = m_pFormLayout->count() + 2;
    // With only the title and "All" present the count is 2, so slot is 4: row 2, left. The next
    // box gets slot 5: row 2, right. The one after gets slot 6: row 3, left.
    m_pFormLayout->setWidget(slot / 2, slot % 2 == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole, box);
    m_boxes.append(qMakePair(box, type));
    m_appliedTypes.append(type);
}

void CTimeSliderFilterPopup::ClearRecordTypes()
{
    for (const auto &entry : qAsConst(m_boxes)) {
        // Taking the box out of the layout also lowers its item count, so the next type added
        // starts at row 2 again.
        m_pFormLayout->removeWidget(entry.first);
        delete entry.first;
    }
    m_boxes.clear();
    m_appliedTypes.clear();
}

void CTimeSliderFilterPopup::GetCheckedTypes(QList<int> &out)
{
    out = m_appliedTypes;
}

// Not done quietly: a real change of state runs OnFilterStateChanged, which updates "All" and
// emits SignalFilter. An unknown type does nothing.
void CTimeSliderFilterPopup::SetTypeChecked(int type, bool checked)
{
    for (const auto &entry : qAsConst(m_boxes)) {
        if (entry.second == type) {
            entry.first->setChecked(checked);
            return;
        }
    }
}

// Stores the offer and the storage in use, then shows only the offered buttons. The current type
// and id decide which button is checked; if neither storage matches, the selection stays as it
// was.
void CTimeSliderFilterPopup::SetStorageSetting(const StorageSetting &setting, int currentType, int currentId)
{
    m_storageSetting = setting;
    m_iStorageType = currentType;
    m_iStorageId = currentId;
    m_bStorageSet = true;
    retranslate();
    m_pFirstStorage->setVisible(setting.bMainShow);
    if (setting.nMainType == currentType && setting.nMainId == currentId)
        m_pFirstStorage->setChecked(true);
    m_pSecondStorage->setVisible(setting.bAuxShow);
    if (setting.nAuxType == currentType && setting.nAuxId == currentId)
        m_pSecondStorage->setChecked(true);
}

bool CTimeSliderFilterPopup::IsEmpty()
{
    // Fewer than 3 items means the form holds no type box, just the title and "All".
    return !m_storageSetting.bMainShow && !m_storageSetting.bAuxShow && m_pFormLayout->count() < 3;
}

// Splits the types by their boxes in the order added. With types 1, 2 and 3 and only 2 unchecked,
// the applied list becomes 1, 3 and the signal carries 2.
void CTimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> applied;
    QList<int> filtered;
    for (const auto &entry : qAsConst(m_boxes))
        (entry.first->isChecked() ? applied : filtered).append(entry.second);
    m_appliedTypes = applied;
    emit SignalFilter(filtered);
}

// Sets the boxes back to the last applied types without a signal, then closes the pop-up.
void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    for (const auto &entry : qAsConst(m_boxes))
        setCheckedQuietly(entry.first, m_appliedTypes.contains(entry.second) ? Qt::Checked : Qt::Unchecked);
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        // A click on a partly checked "All" steps on to checked.
        m_pAllBox->setCheckState(Qt::Checked);
        // The call above has re-entered this slot with the checked state and done all the work, so
        // carrying on would apply the types twice.
        return;
    }
    // The type boxes change quietly, so one click on "All" gives one SignalFilter and not one per
    // box.
    for (const auto &entry : qAsConst(m_boxes))
        setCheckedQuietly(entry.first, state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    OnClickOkBtn();
}

// Derives "All" from the type boxes: 3 of 3 checked gives checked, 0 of 3 unchecked, 2 of 3 partly
// checked. It is set quietly, or OnStateChanged would overwrite the user's single choice.
void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (const auto &entry : qAsConst(m_boxes))
        checked += entry.first->isChecked() ? 1 : 0;
    Qt::CheckState all = Qt::PartiallyChecked;
    if (checked == m_boxes.size())
        all = Qt::Checked;
    else if (checked == 0)
        all = Qt::Unchecked;
    setCheckedQuietly(m_pAllBox, all);
    OnClickOkBtn();
}

void CTimeSliderFilterPopup::OnRadioStorageClick()
{
    const int id = m_pStorageGroup->checkedId();
    int type = 0;
    int storageId = 0;
    if (id == 0) {
        m_pFirstStorage->setChecked(true);
        type = m_storageSetting.nMainType;
        storageId = m_storageSetting.nMainId;
    } else if (id == 1) {
        m_pSecondStorage->setChecked(true);
        type = m_storageSetting.nAuxType;
        storageId = m_storageSetting.nAuxId;
    }
    // A click on the button already selected emits clicked too; this comparison keeps it from
    // being signalled as a change.
    if (type == m_iStorageType && storageId == m_iStorageId)
        return;
    m_iStorageType = type;
    m_iStorageId = storageId;
    emit SignalStorageTypeChanged(type, storageId);
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent *event)
{
    // An open pop-up also receives presses outside itself. Its geometry is in screen coordinates
    // because it is a window, hence the global position.
    if (!geometry().contains(event->globalPos())) {
        // Without this the press that closes the pop-up could be passed on to the widget beneath
        // it.
        setAttribute(Qt::WA_NoMouseReplay);
        OnClickCancelBtn();
    }
}

void CTimeSliderFilterPopup::resizeEvent(QResizeEvent *event)
{
    emit SignalResized(event->size(), event->oldSize());
}

// The record types and storage names are the host's.
void CTimeSliderFilterPopup::retranslate()
{
    m_pTypeLabel->SetText(tr("Record Type"));
    m_pAllBox->setText(tr("All"));
    m_pStorageLabel->SetText(tr("Storage Type"));
    // Until the host has given its storages, the buttons keep the placeholder texts from the
    // constructor.
    if (m_bStorageSet) {
        m_pFirstStorage->setText(tr("Main Storage_") + m_storageSetting.strMainName);
        m_pSecondStorage->setText(tr("Aux Storage_") + m_storageSetting.strAuxName);
    }
}

void CTimeSliderFilterPopup::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
