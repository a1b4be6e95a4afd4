/*
 * Builds a page of small buttons that carry a mark, either a dot or a badge with text, in each
 * state from Danger to Info, plus a row laid out from right to left. markedButton makes every
 * sample: it wraps a button in a CMarkTip, sets mode and text at once and leaves the state to a
 * timer. createMarkTipPage only arranges the results.
 */
#include "GalleryPage.h"

#include "Button/ToolButton.h"
#include "widgets/MarkTip.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Returns the wrapper and not the button, because the wrapper is what goes into a layout. The
// default empty text serves the dots.
CMarkTip *markedButton(QWidget *parent, const QString &caption, CMarkTip::MarkMode mode,
                       CMarkTip::MarkState state, const QString &text = QString())
{
    auto *tip = new CMarkTip(parent);
    tip->setMarkMode(mode);
    auto *button = new CToolButton(tip);
    button->setText(caption);
    button->setFixedSize(80, 32);
    // Needs no delay, unlike the state below. The timer there has the tip as its context, so its
    // call is dropped if the tip is destroyed first.
    tip->setMarkText(text, Qt::white);
    // The gallery registers its theme after building the pages: the mark
    // colours are read once the event loop runs.
    QTimer::singleShot(0, tip, [tip, state] { tip->setMarkState(state); });
    return tip;
}

QWidget *createMarkTipPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Mark tips"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    // The loop uses the enumerator as an index into this list, so the names must follow the order
    // of the enum, with Danger at 0 and Info no higher than 4.
    const QStringList names{QObject::tr("Danger"), QObject::tr("Warning"), QObject::tr("Remind"),
                            QObject::tr("Success"), QObject::tr("Info")};
    auto *dots = new QHBoxLayout;
    auto *badges = new QHBoxLayout;
    for (int state = CMarkTip::Danger; state <= CMarkTip::Info; ++state) {
        dots->addWidget(markedButton(page, names.at(state), CMarkTip::Dot, CMarkTip::MarkState(state)));
        // Danger shows a long text, the others state + 1: the button captioned Warning has index 1
        // and shows 2.
        badges->addWidget(markedButton(page, names.at(state), CMarkTip::Badge, CMarkTip::MarkState(state),
                                       state == CMarkTip::Danger ? QStringLiteral("99+")
                                                                 : QString::number(state + 1)));
    }
    dots->addStretch();
    badges->addStretch();
    layout->addWidget(new QLabel(QObject::tr("Dots"), page));
    layout->addLayout(dots);
    layout->addWidget(new QLabel(QObject::tr("Badges"), page));
    layout->addLayout(badges);

    auto *rightToLeft = new QWidget(page);
    // Set on the container, since child widgets inherit the direction. The row then starts at the
    // right edge, with Inbox first and News to its left.
    rightToLeft->setLayoutDirection(Qt::RightToLeft);
    auto *rtlRow = new QHBoxLayout(rightToLeft);
    rtlRow->addWidget(markedButton(rightToLeft, QObject::tr("Inbox"), CMarkTip::Badge, CMarkTip::Info,
                                   QStringLiteral("12")));
    rtlRow->addWidget(markedButton(rightToLeft, QObject::tr("News"), CMarkTip::Dot, CMarkTip::Danger));
    rtlRow->addStretch();
    layout->addWidget(new QLabel(QObject::tr("Right to left"), page));
    layout->addWidget(rightToLeft);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(41, "Mark tips", createMarkTipPage);
