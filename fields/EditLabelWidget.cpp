/*
 * Swaps three child widgets in one place: the add button, the edit and the finished label. The
 * button sets the common size, and its Resize event, caught in eventFilter(), passes that size to
 * the edit and to this widget. A click opens the edit; Return or losing the focus leads to
 * finishEdit(), which picks the next state. Once m_labelMade is set, Escape and focus loss no
 * longer act, and nothing here clears it again.
 */
#include "fields/EditLabelWidget.h"

#include "Button/DashedPushButton.h"
#include "Button/TextWidth_p.h"
#include "Label/Label.h"
#include "fields/LabelWidget.h"
#include "foundation/DefaultText_p.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

CEditLabelWidget::CEditLabelWidget(QWidget *parent)
    : CFrame(parent)
{
    m_addBtn = new CDashedPushButton(this);
    m_addBtn->setExpand(true, 0, 200);
    m_addBtnLabel = new CLabel(m_addBtn);
    m_addBtnLabel->setFixedSize(24, 24);
    m_addBtnLabel->setObjectName(QStringLiteral("m_addBtnLabel"));
    m_btnLayout = new QHBoxLayout(m_addBtn);
    m_btnLayout->addWidget(m_addBtnLabel);
    m_btnLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_btnLayout->setContentsMargins(0, 0, 0, 0);
    retranslate();
    m_addBtn->installEventFilter(this);
    connect(m_addBtn, &QPushButton::clicked, this, &CEditLabelWidget::onAddBtnClicked);
    m_addBtn->setFixedHeight(24);

    m_lineEdit = new CLineEdit(this);
    m_lineEdit->hide();
    m_lineEdit->installEventFilter(this);
    // fitButton() sizes the edit too, so it can run only after the edit is made.
    fitButton();

    m_labelWidget = new CLabelWidget(this);
    m_labelWidget->hide();
}

CEditLabelWidget::~CEditLabelWidget() = default;

void CEditLabelWidget::setAddButtonText(const QString &text)
{
    m_addBtn->setText(text);
    fitButton();
}

// The button takes its text width (within 0..200) when it is painted; the
// same width now gives the widget its size before it is first shown.
void CEditLabelWidget::fitButton()
{
    // The font from the style must be in force before the text is measured.
    m_addBtn->ensurePolished();
    // A text of 60 pixels with a padding of 10 gives 80; one of 190 gives 210 and is held at 200.
    const int width = TextAdvance(m_addBtn->fontMetrics(), m_addBtn->text()) + 2 * m_addBtn->TextPadding();
    m_addBtn->resize(qBound(0, width, 200), m_addBtn->height());
    m_lineEdit->setFixedSize(m_addBtn->size());
    setFixedSize(m_addBtn->size());
}

void CEditLabelWidget::setEditFinishSignalEnable(bool on)
{
    m_editFinishSignal = on;
}

void CEditLabelWidget::setHeightType(EditLabelWidgetHeightType type)
{
    // Only the button is sized here; the edit and this widget follow when its Resize event
    // arrives.
    if (type == EditLabelWidgetMedium)
        m_addBtn->setFixedHeight(24);
    else if (type == EditLabelWidgetLarge)
        m_addBtn->setFixedHeight(28);
}

void CEditLabelWidget::onAddBtnClicked(bool checked)
{
    Q_UNUSED(checked)
    m_addBtn->hide();
    // The Show event empties the edit through eventFilter(), so each opening starts blank.
    m_lineEdit->show();
    m_lineEdit->setFocus(Qt::OtherFocusReason);
}

void CEditLabelWidget::backToButton()
{
    m_lineEdit->hide();
    m_addBtn->show();
}

void CEditLabelWidget::finishEdit()
{
    if (m_lineEdit->text().isEmpty()) {
        backToButton();
        return;
    }
    if (m_editFinishSignal) {
        // The text is copied and the edit emptied before it is hidden, so the focus loss from
        // hiding cannot emit the signal a second time. The button is back before the host's slots
        // run.
        const QString text = m_lineEdit->text();
        m_lineEdit->clear();
        backToButton();
        emit showLabelWidget(text);
        return;
    }
    // Set before the edit is hidden, because hiding takes the focus away and the FocusOut branch
    // would otherwise enter this method again.
    m_labelMade = true;
    m_lineEdit->hide();
    m_labelWidget->show();
    m_labelWidget->setLabelText(QString(), m_lineEdit->text());
    // Taken after the text is set, so that it can include any change of size the text causes.
    setFixedSize(m_labelWidget->size());
}

bool CEditLabelWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_addBtn && event->type() == QEvent::Resize) {
        m_lineEdit->setFixedSize(m_addBtn->size());
        setFixedSize(m_addBtn->size());
    } else if (watched == m_lineEdit) {
        switch (event->type()) {
        case QEvent::Show:
            m_lineEdit->clear();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishEdit();
            } else if (key == Qt::Key_Escape && !m_labelMade) {
                // Dropped first: the focus loss that hiding sends must find
                // nothing to finish.
                m_lineEdit->clear();
                backToButton();
            }
            break;
        }
        case QEvent::FocusOut:
            // An edit that is already hidden has been finished or cancelled.
            if (!m_labelMade && m_lineEdit->isVisible())
                finishEdit();
            break;
        default:
            break;
        }
    }
    return CFrame::eventFilter(watched, event);
}

void CEditLabelWidget::retranslate()
{
    RenewDefaultText(m_addBtn, "text", staticMetaObject, QT_TR_NOOP("新增标签"));
}

void CEditLabelWidget::changeEvent(QEvent *event)
{
    CFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
