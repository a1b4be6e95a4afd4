#include "navigation/GoPagingCtrl.h"

#include "Button/PushButton.h"
#include "Button/TextWidth_p.h"
#include "Label/Label.h"
#include "fields/BaseComboBox.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleProperty.h"
#include "navigation/BasePagingCtrl.h"
#include "navigation/SimplePagingCtrl.h"
#include "widgets/LineEdit.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QRegExp>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {

constexpr int kGotoFieldWidth = 56;

// The go-to field's validator: whole numbers in range, never with a sign.
class CPageIntValidator : public QIntValidator
{
public:
    CPageIntValidator(int bottom, int top, QObject *parent)
        : QIntValidator(bottom, top, parent)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        if (input.contains(QLatin1Char('+')))
            return Invalid;
        return QIntValidator::validate(input, pos);
    }
};

QValidator *emptyOnlyValidator(QObject *parent)
{
    return new QRegExpValidator(QRegExp(QStringLiteral("^$")), parent);
}

// Pages for `total` items of `size` a page, rounded up; size is positive.
int pagesFor(int total, int size)
{
    return total / size + (total % size > 0 ? 1 : 0);
}

// The width the layout gives a part when there is room.
int sizeHintWidth(const QWidget *widget)
{
    return qBound(widget->minimumWidth(), widget->sizeHint().width(), widget->maximumWidth());
}

const char kContext[] = "Tovalin::CGoPagingCtrl";
const char *const kConstStrings[] = {
    QT_TRANSLATE_NOOP("Tovalin::CGoPagingCtrl", "共%1条"), QT_TRANSLATE_NOOP("Tovalin::CGoPagingCtrl", "%1 条/页"),
    QT_TRANSLATE_NOOP("Tovalin::CGoPagingCtrl", "/%1页"), QT_TRANSLATE_NOOP("Tovalin::CGoPagingCtrl", "跳转")};
} // namespace

QList<QString> CGoPagingCtrl::m_constStrings = SourceTexts(kConstStrings);

CGoPagingCtrl::CGoPagingCtrl(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
}

CGoPagingCtrl::~CGoPagingCtrl() = default;

void CGoPagingCtrl::initSubControl()
{
    const int spacing = CStyleProperty::Instance().m_pagingSpacing;

    m_totalLabel = new CLabel(this);
    m_totalLabel->hide();
    m_pageSizeBox = new CBaseComboBox(this);
    m_pageSizeBox->hide();
    connect(m_pageSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CGoPagingCtrl::onPageNumberChange);

    m_pagingCtrl = new CBasePagingCtrl(this);
    connect(m_pagingCtrl, &CBasePagingCtrl::currentChange, this, &CGoPagingCtrl::onCurrentChange);

    m_simplePagingCtrl = new CSimplePagingCtrl(this);
    m_simplePagingCtrl->hide();
    m_simplePagingCtrl->showHeadTailButton(true);
    connect(m_simplePagingCtrl, &CSimplePagingCtrl::currentChange, this, &CGoPagingCtrl::onSingleCurrentChange);

    m_gotoEdit = new CLineEdit(this);
    // Room for a few digits, not for a sentence.
    m_gotoEdit->setFixedWidth(kGotoFieldWidth);
    setGotoValidator(emptyOnlyValidator(this));
    m_gotoEdit->installEventFilter(this);

    m_pagesLabel = new CLabel(constStrings().value(2).arg(0), this);
    m_gotoButton = new CPushButton(constStrings().value(3), this);
    // As wide as its text and paddings need, known before the width budget
    // is first worked out: the text's width alone makes the button elide
    // its text to nothing.
    m_gotoButton->ensurePolished();
    m_gotoButton->setMinimumWidth(TextAdvance(m_gotoButton->fontMetrics(), m_gotoButton->text())
                                  + 2 * m_gotoButton->TextPadding());
    connect(m_gotoButton, &QAbstractButton::clicked, this, &CGoPagingCtrl::onGotoButtonClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(m_totalLabel);
    layout->addWidget(m_pageSizeBox);
    layout->addStretch();
    layout->addWidget(m_pagingCtrl, 0, Qt::AlignRight);
    layout->addWidget(m_simplePagingCtrl, 0, Qt::AlignRight);
    layout->addSpacing(2 * spacing);
    layout->addWidget(m_gotoEdit);
    layout->addWidget(m_pagesLabel);
    layout->addSpacing(spacing);
    layout->addWidget(m_gotoButton);
}

void CGoPagingCtrl::setGotoValidator(QValidator *validator)
{
    // The field does not own its validator: drop the one it had.
    QValidator *previous = m_gotoValidator;
    m_gotoValidator = validator;
    m_gotoEdit->setValidator(validator);
    delete previous;
}

void CGoPagingCtrl::setPageCount(int count)
{
    if (m_pagingCtrl) {
        m_pagingCtrl->setPageCount(count);
        m_simplePagingCtrl->setPageCount(count);
    }
    if (count <= 0) {
        setGotoValidator(emptyOnlyValidator(this));
        m_gotoEdit->clear();
    } else {
        setGotoValidator(new CPageIntValidator(1, count, this));
        m_gotoEdit->setText(QString::number(currentPage() + 1));
    }
    m_pagesLabel->setText(constStrings().value(2).arg(count));
}

int CGoPagingCtrl::pageCount() const
{
    return m_pagingCtrl ? m_pagingCtrl->pageCount() : 0;
}

int CGoPagingCtrl::currentPage() const
{
    return m_pagingCtrl ? m_pagingCtrl->currentPage() : 0;
}

void CGoPagingCtrl::setMaxCount(int count)
{
    if (m_pagingCtrl)
        m_pagingCtrl->setMaxCount(count);
}

void CGoPagingCtrl::showTotal()
{
    m_totalLabel->setText(constStrings().value(0).arg(m_number));
    m_totalLabel->show();
    m_pageSizeBox->show();
}

void CGoPagingCtrl::setNumber(int total, QList<int> sizes)
{
    if (total < 0) {
        qWarning() << "CGoPagingCtrl::setNumber: total < 0";
        return;
    }
    m_number = total;
    if (!sizes.isEmpty()) {
        // Clearing reports -1 and the first item added becomes current.
        m_pageSizeBox->clear();
        for (int size : qAsConst(sizes))
            m_pageSizeBox->addItem(constStrings().value(1).arg(size), size);
        if (sizes.first() > 0)
            setPageCount(pagesFor(total, sizes.first()));
    }
    showTotal();
}

void CGoPagingCtrl::setNumberOnly(int total)
{
    if (total < 0) {
        qWarning() << "CGoPagingCtrl::setNumberOnly: total < 0";
        return;
    }
    m_number = total;
    const int size = currentPageNumber();
    if (size > 0)
        setPageCount(pagesFor(total, size));
    showTotal();
}

int CGoPagingCtrl::currentPageNumber() const
{
    if (!m_pageSizeBox)
        return 0;
    return m_pageSizeBox->itemData(m_pageSizeBox->currentIndex(), Qt::UserRole).toInt();
}

void CGoPagingCtrl::setCurrentPageNumber(int index)
{
    if (m_pageSizeBox && index >= 0)
        m_pageSizeBox->setCurrentIndex(index);
}

void CGoPagingCtrl::onPageNumberChange(int index)
{
    if (!m_pageSizeBox)
        return;
    const int size = m_pageSizeBox->itemData(index, Qt::UserRole).toInt();
    // Before any total there are no items to page.
    if (size > 0)
        setPageCount(pagesFor(qMax(m_number, 0), size));
    emit pageNumberChange(size);
}

void CGoPagingCtrl::setCurrrentPage(int page)
{
    if (!m_pagingCtrl)
        return;
    m_pagingCtrl->setCurrrentPage(page);
    if (page >= 0 && page < m_pagingCtrl->pageCount())
        m_gotoEdit->setText(QString::number(page + 1));
    m_simplePagingCtrl->setCurrrentPage(page);
    updateCtrl();
}

void CGoPagingCtrl::onCurrentChange(int cur, int pre)
{
    m_gotoEdit->setText(QString::number(cur + 1));
    m_pagingCtrl->setCurrrentPage(cur);
    m_simplePagingCtrl->setCurrrentPage(cur);
    emit currentChange(cur, pre);
}

void CGoPagingCtrl::onSingleCurrentChange(int cur, int pre)
{
    Q_UNUSED(pre);
    m_gotoEdit->setText(QString::number(cur + 1));
    // The full control reports the page through onCurrentChange.
    m_pagingCtrl->setCurrrentPage(cur);
    m_simplePagingCtrl->setCurrrentPage(cur);
}

void CGoPagingCtrl::onGotoButtonClicked()
{
    if (!m_pagingCtrl || !m_gotoEdit)
        return;
    // Only digits make a page number: no sign, no blanks.
    const QString text = m_gotoEdit->text();
    bool ok = !text.isEmpty();
    for (const QChar c : text)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    unsigned int number = ok ? text.toUInt(&ok, 10) : 0;
    if (!ok)
        number = 0;
    const int count = m_pagingCtrl->pageCount();
    if (number > unsigned(qMax(count, 0))) {
        number = unsigned(qMax(count, 0));
        m_gotoEdit->setText(number == 0 ? QString() : QString::number(number));
    }
    setCurrrentPage(int(number) - 1);
}

bool CGoPagingCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gotoEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            onGotoButtonClicked();
    }
    return QFrame::eventFilter(watched, event);
}

void CGoPagingCtrl::resizeEvent(QResizeEvent *event)
{
    updateCtrl();
    QFrame::resizeEvent(event);
}

void CGoPagingCtrl::updateCtrl()
{
    if (!m_totalLabel || !m_pageSizeBox || !m_pagingCtrl || !m_simplePagingCtrl || !m_gotoEdit || !m_pagesLabel
        || !m_gotoButton)
        return;
    const int sp = CStyleProperty::Instance().m_pagingSpacing;
    // What each part needs, shown or not, so that showing or hiding one
    // does not change the next verdict.
    const int fixedParts = sizeHintWidth(m_totalLabel) + sizeHintWidth(m_pageSizeBox) + sizeHintWidth(m_gotoEdit)
                           + sizeHintWidth(m_pagesLabel) + sizeHintWidth(m_gotoButton);
    const int room = width() - 9 * sp - fixedParts;
    const bool fullFits = sizeHintWidth(m_pagingCtrl) <= room;
    m_pagingCtrl->setVisible(fullFits);
    m_simplePagingCtrl->setVisible(!fullFits);

    if (!fullFits && width() < fixedParts + sizeHintWidth(m_simplePagingCtrl) + 9 * sp) {
        m_totalLabel->hide();
        m_pageSizeBox->hide();
        return;
    }
    if (m_shownSubControls & TotalLabel)
        m_totalLabel->show();
    if (m_shownSubControls & PageSizeBox)
        m_pageSizeBox->show();
}

void CGoPagingCtrl::showSubControl(int bits)
{
    m_shownSubControls = bits;
    if (m_totalLabel)
        m_totalLabel->setVisible(bits & TotalLabel);
    if (m_pageSizeBox)
        m_pageSizeBox->setVisible(bits & PageSizeBox);
    if (m_gotoEdit && m_pagesLabel && m_gotoButton) {
        m_gotoEdit->setVisible(bits & GotoField);
        m_pagesLabel->setVisible(bits & GotoField);
        m_gotoButton->setVisible(bits & GotoField);
    }
}

void CGoPagingCtrl::retranslate()
{
    const QList<QString> texts = constStrings();
    m_totalLabel->setText(texts.value(0).arg(m_number));
    for (int i = 0; i < m_pageSizeBox->count(); ++i)
        m_pageSizeBox->setItemText(i, texts.value(1).arg(m_pageSizeBox->itemData(i, Qt::UserRole).toInt()));
    m_pagesLabel->setText(texts.value(2).arg(pageCount()));
    m_gotoButton->setText(texts.value(3));
}

QList<QString> CGoPagingCtrl::constStrings()
{
    return DefaultTexts(kContext, kConstStrings, m_constStrings);
}

void CGoPagingCtrl::setConstStrings(const QList<QString> &strings)
{
    if (strings.size() < m_constStrings.size() || strings.isSharedWith(m_constStrings))
        return;
    m_constStrings = strings;
}

void CGoPagingCtrl::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
