#include "widgets/TitleWidget.h"

#include "foundation/HBoxLayout.h"
#include "widgets/TitleLabel.h"

#include <QtWidgets/QLabel>

namespace Tovalin {

CTitleWidget::CTitleWidget(QWidget *parent)
    : CFancyTitle(parent)
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("pIconLabel"));
    m_iconLabel->hide();

    m_titleLabel = new CTitleLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    m_titleLabel->setSizePolicy(policy);

    m_layout = new CHBoxLayout(this);
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_titleLabel);
}

CTitleWidget::~CTitleWidget() = default;

void CTitleWidget::SetTitle(const QString &title)
{
    m_titleLabel->SetTitleText(title);
}

QString CTitleWidget::GetTitle() const
{
    return m_titleLabel->GetTitleText();
}

void CTitleWidget::SetTitleIcon(const QPixmap &icon)
{
    m_iconLabel->setVisible(!icon.isNull());
    m_iconLabel->setPixmap(icon);
}

void CTitleWidget::SetTitlePixmap(const QPixmap &pixmap)
{
    m_titleLabel->setPixmap(pixmap);
}

void CTitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment)
{
    m_titleLabel->setAlignment(alignment);
}

void CTitleWidget::setTitleAlignment(Qt::Alignment alignment)
{
    if (m_titleLabel)
        m_titleLabel->setAlignment(alignment);
}

void CTitleWidget::AddWidget(QWidget *widget)
{
    m_layout->addWidget(widget, 0, Qt::Alignment());
}

void CTitleWidget::AddLayout(QLayout *layout)
{
    m_layout->addLayout(layout, 0);
}

void CTitleWidget::SetLayoutSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void CTitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

} // namespace Tovalin
