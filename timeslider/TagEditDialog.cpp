#include "timeslider/TagEditDialog.h"

#include "foundation/DefaultText_p.h"
#include "widgets/LineEdit.h"
#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

CTagEditDialog::CTagEditDialog(QWidget *parent)
    : CTagEditDialog(false, parent)
{
}

CTagEditDialog::CTagEditDialog(bool editMode, QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_bEditMode(editMode)
{
    setUpContent();
}

CTagEditDialog::~CTagEditDialog() = default;

void CTagEditDialog::setUpContent()
{
    SetCloseBtnVisible(true);
    setFixedSize(280, 210);

    auto *layout = new QGridLayout(GetSetUpUiWidget());
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);

    m_pTimeLabel = new QLabel;
    m_pTimeLabel->setFixedSize(80, 28);
    layout->addWidget(m_pTimeLabel, 0, 0);
    m_pTimeEdit = new CLineEdit;
    m_pTimeEdit->setFixedSize(160, 28);
    m_pTimeEdit->setReadOnly(true);
    layout->addWidget(m_pTimeEdit, 0, 1);

    m_pNameLabel = new QLabel;
    m_pNameLabel->setFixedSize(80, 28);
    layout->addWidget(m_pNameLabel, 1, 0);
    m_pNameEdit = new CLineEdit;
    m_pNameEdit->setFixedSize(160, 28);
    m_pNameEdit->setMaxLength(40);
    layout->addWidget(m_pNameEdit, 1, 1);
    retranslate();

    m_pNameEdit->setFocus(Qt::OtherFocusReason);
}

void CTagEditDialog::SetTagTime(const QString &text)
{
    m_pTimeEdit->setText(text);
}

void CTagEditDialog::SetInputText(const QString &text)
{
    m_strPreviousName = text;
    m_pNameEdit->setText(text);
}

CLineEdit *CTagEditDialog::GetTimeEdit() const
{
    return m_pTimeEdit;
}

CLineEdit *CTagEditDialog::GetNameEdit() const
{
    return m_pNameEdit;
}

void CTagEditDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = m_pNameEdit->text().trimmed();
        if (name.isEmpty()) {
            m_pNameEdit->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(mapToGlobal(m_pNameEdit->pos()), tr("Tag name cannot be empty."), this);
            return;
        }
        if (!m_bEditMode || name != m_strPreviousName)
            emit SignalSaveInput(m_pTimeEdit->text(), name);
    }
    emit SignalClosed();
    CBaseDialogWithBottom::done(result);
}

void CTagEditDialog::retranslate()
{
    RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Edit Tag"));
    m_pTimeLabel->setText(tr("Tag Time:"));
    m_pNameLabel->setText(tr("Tag Name:"));
}

void CTagEditDialog::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
