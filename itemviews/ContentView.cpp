#include "itemviews/ContentView.h"

#include "Label/Label.h"

#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

CContentView::CContentView(QWidget *parent)
    : QFrame(parent)
    , m_label(new CLabel(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_label->setObjectName(QStringLiteral("contentLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

CContentView::~CContentView() = default;

void CContentView::setText(const QString &text)
{
    m_label->SetText(text);
}

QString CContentView::text() const
{
    return m_label->GetText();
}

} // namespace Tovalin
