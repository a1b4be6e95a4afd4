/*
 * Sets up five pagers with captions that follow their signals. The first two are wired to each
 * other and share one caption; the others stand alone. Some of these controls count pages from 0
 * and others from 1, so the captions add one only where it is needed. Where a caption starts
 * empty, its signal is connected before the pager gets its page count, so that the first report
 * can fill it.
 */
#include "GalleryPage.h"

#include "navigation/BasePagingCtrl.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/PageInfo.h"
#include "navigation/PagerCtrl.h"
#include "navigation/SimplePagingCtrl.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QWidget *createPagingPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Paging"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    auto *hint = new QLabel(QObject::tr("Two pagers over the same twenty pages: a click in either moves both."), page);
    hint->setObjectName(QStringLiteral("GalleryText"));
    hint->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(hint);
    auto *caption = new QLabel(QObject::tr("Page 1 of 20"), page);

    auto *base = new Tovalin::CBasePagingCtrl(page);
    // The count of 20 is repeated in the simple pager, the hint and the caption texts, and all of
    // them have to change together.
    base->setPageCount(20);
    auto *simple = new Tovalin::CSimplePagingCtrl(page);
    simple->showPageLabel(true);
    simple->showHeadTailButton(true);
    simple->setPageCount(20);

    // Both pagers stay on the same page.
    QObject::connect(base, &Tovalin::CBasePagingCtrl::currentChange, simple, [=](int current) {
        // Together with the connection below this forms a ring, which comes to rest only when a
        // pager stays silent on being given the page it already shows.
        simple->setCurrrentPage(current);
        // Pages count from 0 here, so current = 0 reads "Page 1 of 20". The caption is written
        // only in this handler, so a page chosen in the simple pager has to come round through the
        // base pager's signal to reach it.
        caption->setText(QObject::tr("Page %1 of 20").arg(current + 1));
    });
    QObject::connect(simple, &Tovalin::CSimplePagingCtrl::currentChange, base,
                     [=](int current) { base->setCurrrentPage(current); });

    layout->addWidget(new QLabel(QObject::tr("Numbered pages"), page));
    layout->addWidget(base);
    layout->addWidget(new QLabel(QObject::tr("Simple pager"), page));
    layout->addWidget(simple);
    layout->addWidget(caption);

    // The full pager of a table screen: total, page size, numbers, go-to.
    auto *goCaption = new QLabel(page);
    auto *goPager = new Tovalin::CGoPagingCtrl(page);
    goPager->showSubControl(Tovalin::CGoPagingCtrl::TotalLabel | Tovalin::CGoPagingCtrl::PageSizeBox
                            | Tovalin::CGoPagingCtrl::GotoField);
    // Turns the zero-based page and the page size into an item range. Page 2 at 50 per page gives
    // 101 to 150. Page 61 at 20 per page starts at 1221 and would end at 1240, so qMin cuts it to
    // 1234. It takes no arguments, which lets it serve both signals.
    const auto showGoPage = [=] {
        goCaption->setText(QObject::tr("Items %1 to %2 of 1,234")
                               .arg(goPager->currentPage() * goPager->currentPageNumber() + 1)
                               .arg(qMin(1234, (goPager->currentPage() + 1) * goPager->currentPageNumber())));
    };
    QObject::connect(goPager, &Tovalin::CGoPagingCtrl::currentChange, goCaption, showGoPage);
    QObject::connect(goPager, &Tovalin::CGoPagingCtrl::pageNumberChange, goCaption, showGoPage);
    // Comes after the connections because goCaption has no starting text and is filled only
    // through those signals. The total here must match the 1234 in showGoPage.
    goPager->setNumber(1234, {20, 50, 100});
    layout->addWidget(new QLabel(QObject::tr("Go-to pager (narrow the window to see it compact)"), page));
    layout->addWidget(goPager);
    layout->addWidget(goCaption);

    // The pager under paged trees: numbers with "..." for the pages left out.
    auto *pagerCaption = new QLabel(QObject::tr("Page 1 of 40"), page);
    auto *pager = new Tovalin::CPagerCtrl(page);
    pager->SetPageCount(40);
    // Pages count from 1 in this pager, so its caption shows the number unchanged. The first page
    // is selected before the signals are connected, which is why the caption is created with its
    // text already in place.
    pager->ShowSelectedPage(1, true);
    const auto showPagerPage = [=](int current) { pagerCaption->setText(QObject::tr("Page %1 of 40").arg(current)); };
    // The two signals carry different integer types, so this one is cast to share the same caption
    // code.
    QObject::connect(pager, &Tovalin::CPagerCtrl::SignalShowPage, pagerCaption,
                     [=](uint current) { showPagerPage(int(current)); });
    QObject::connect(pager, &Tovalin::CPagerCtrl::SignalForceChangePage, pagerCaption, showPagerPage);
    layout->addWidget(new QLabel(QObject::tr("Pager with a go-to field"), page));
    layout->addWidget(pager);
    layout->addWidget(pagerCaption);

    // Picture groups page in groups of ten.
    auto *groupCaption = new QLabel(page);
    auto *groups = new Tovalin::CPageInfo(page);
    QObject::connect(groups, &Tovalin::CPageInfo::SignalShowPage, groupCaption,
                     [=](uint current) { groupCaption->setText(QObject::tr("Picture page %1 of 25").arg(current)); });
    // The caption is empty until SignalShowPage arrives, so the connection has to exist before the
    // page count and the first page are set.
    groups->SetPageInfo(25);
    groups->ShowSelectedPage(1);
    layout->addWidget(new QLabel(QObject::tr("Page number strip"), page));
    layout->addWidget(groups);
    layout->addWidget(groupCaption);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(170, "Paging", createPagingPage);
