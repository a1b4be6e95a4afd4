#include "GalleryPage.h"

#include "Button/PushButton.h"
#include "timeslider/AbstractDelegate.h"
#include "timeslider/AnimationProgressBar.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Recorded segments: an hour on, an hour off, around the day of the bar.
class SegmentsOverlay : public CAbstractDelegate
{
public:
    explicit SegmentsOverlay(qint64 origin)
        : m_origin(origin)
    {
    }
    void Paint(QPainter &painter) override
    {
        CAnimationProgressBar *bar = AnimationProgressBar();
        const int top = bar->height() * 3 / 4;
        for (qint64 start = m_origin - 2 * 86400; start < m_origin + 2 * 86400; start += 7200) {
            const float left = bar->VisualXPosAtUTCSeconds(uint(start));
            const float right = bar->VisualXPosAtUTCSeconds(uint(start + 3600));
            if (right < 0 || left > bar->width())
                continue;
            painter.fillRect(QRectF(left, top, right - left, bar->height() - top), QColor(0x3c, 0xb3, 0x71));
        }
    }
    bool OnClicked(QPoint) override { return false; }

private:
    qint64 m_origin;
};

// Marks that take the clicks landing on them.
class MarksOverlay : public CAbstractDelegate
{
public:
    MarksOverlay(qint64 origin, QLabel *report)
        : m_report(report)
    {
        for (int i = -6; i <= 6; ++i)
            m_marks << origin + i * 5400;
    }
    void Paint(QPainter &painter) override
    {
        CAnimationProgressBar *bar = AnimationProgressBar();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf5, 0xa6, 0x23));
        for (qint64 mark : qAsConst(m_marks)) {
            const float x = bar->XPosAtUTCSeconds(uint(mark));
            if (x >= 0)
                painter.drawEllipse(QPointF(x, bar->height() - 6), 4, 4);
        }
    }
    bool OnClicked(QPoint pos) override
    {
        CAnimationProgressBar *bar = AnimationProgressBar();
        for (qint64 mark : qAsConst(m_marks)) {
            const float x = bar->XPosAtUTCSeconds(uint(mark));
            if (x >= 0 && qAbs(pos.x() - x) <= 5 && pos.y() >= bar->height() - 12) {
                m_report->setText(QObject::tr("Mark at %1").arg(QDateTime::fromSecsSinceEpoch(mark).toString("hh:mm")));
                return true;
            }
        }
        return false;
    }

private:
    QVector<qint64> m_marks;
    QLabel *m_report;
};

QWidget *createTimeBarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Playback time bar"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Drag or fling the scale, turn the wheel to zoom from 24 hours to 12 minutes. "
                                 "Green segments and orange marks are overlays; a click on a mark goes to "
                                 "the mark first."),
                     "GalleryText", page, layout);

    auto *bar = new CAnimationProgressBar(page);
    bar->setFixedHeight(60);
    bar->setMinimumWidth(400);
    auto *report = new QLabel(QObject::tr("Current time: %1").arg(bar->GetCurrentDateTime().toString("yyyy-MM-dd hh:mm:ss")), page);
    const qint64 origin = bar->GetCurrentUTCTime();
    bar->InsertDelegate(new SegmentsOverlay(origin), 0);
    bar->InsertDelegate(new MarksOverlay(origin, report), 1);
    layout->addWidget(bar);
    layout->addWidget(report);

    QObject::connect(bar, &CAnimationProgressBar::SignalClickedAtTime, report, [report](time_t t) {
        report->setText(QObject::tr("Clicked at %1").arg(QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm:ss")));
    });
    QObject::connect(bar, &CAnimationProgressBar::SignalLevelChanged, report,
                     [report, bar](CAnimationProgressBar::TotalValue) {
                         const qint64 span = bar->GetBarRightDateTime().toSecsSinceEpoch()
                             - bar->GetBarLeftDateTime().toSecsSinceEpoch();
                         report->setText(QObject::tr("Showing %1 minutes").arg(span / 60));
                     });

    auto *buttons = new QHBoxLayout;
    auto addButton = [page, buttons](const QString &text, std::function<void()> action) {
        auto *button = new CPushButton(text, page);
        button->setObjectName(QStringLiteral("GalleryButton"));
        QObject::connect(button, &QPushButton::clicked, button, action);
        buttons->addWidget(button);
    };
    addButton(QObject::tr("Slide back 3 hours"), [bar] {
        bar->SetCurrentDateTime(bar->GetCurrentDateTime().addSecs(-3 * 3600), true, 1000);
    });
    addButton(QObject::tr("Slide to now"), [bar] { bar->SetCurrentDateTime(QDateTime::currentDateTime(), true, 1000); });
    addButton(QObject::tr("Zoom in"), [bar] { bar->ScaleByStep(1); });
    addButton(QObject::tr("Zoom out"), [bar] { bar->ScaleByStep(-1); });
    addButton(QObject::tr("Simplified labels"), [bar] { bar->SetSimplifyMode(!bar->IsSimplifyMode()); });
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(231, "Playback time bar", createTimeBarPage);
