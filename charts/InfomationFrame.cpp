/*
 * Builds its two labels once, in the constructor, and lays them out side by side without margins.
 * The frame is their parent and deletes them.
 */
#include "charts/InfomationFrame.h"

#include <QtGui/QColor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

CInfomationFrame::CInfomationFrame(const QString &text, const unsigned int &color, QWidget *parent)
    : QFrame(parent)
    , m_pLayout(new QHBoxLayout(this))
{
    // Only the three colour channels are read, so the alpha is dropped: 0x80FF0000 becomes
    // rgb(255, 0, 0).
    const QColor colour(qRed(color), qGreen(color), qBlue(color));
    auto *swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("swatch"));
    swatch->setFixedSize(15, 10);
    swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
    auto *name = new QLabel(this);
    name->setObjectName(QStringLiteral("name"));
    name->setText(text);
    m_pLayout->addWidget(swatch);
    m_pLayout->addWidget(name);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

CInfomationFrame::~CInfomationFrame() = default;

} // namespace Tovalin
