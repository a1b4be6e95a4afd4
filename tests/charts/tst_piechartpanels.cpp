/*
 * Checks the panels built around the pie chart: the container with its caption, the group box with
 * its header, and the legend strip. Each test builds a new widget on the stack, drives it through
 * its setters and reads the result back from child widgets, layouts, style sheets or grabbed
 * pixels. The group box's parts are reached through Form, which finds them by object name, so
 * renaming a part breaks these tests as it would break a style sheet. No test shows a window,
 * which is why hidden state is read with isHidden and drawing with grab.
 */
#include "charts/InfomationFrame.h"
#include "charts/PieChartContainer.h"
#include "charts/PieChartGroupBox.h"
#include "charts/PieChartWidget.h"
#include "charts/TitleInformationWidget.h"

#include <QtGui/QImage>
#include "ScaledRun.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Two entries worth 3 and 1. The second colour has alpha 0, so the legend test can see that a
// swatch keeps red, green and blue and drops the alpha.
QList<PieChartStruct> slices(const QString &first)
{
    return {{first, qRgb(10, 20, 30), 3.0}, {QStringLiteral("Offline"), qRgba(40, 50, 60, 0), 1.0}};
}

// Names come back in the order of the strip's children. Each frame must hold a label named "name",
// since the lookup's result is used at once.
QStringList legendNames(CTitleInformationWidget *strip)
{
    QStringList names;
    for (CInfomationFrame *frame : strip->findChildren<CInfomationFrame *>())
        names.append(frame->findChild<QLabel *>(QStringLiteral("name"))->text());
    return names;
}

// The form's parts, found by their object names as style sheets find them.
struct Form
{
    // A part whose name or type does not match leaves a null pointer, which groupBoxForm checks
    // before it goes on. The parts belong to the box, so a pointer taken from a temporary Form
    // stays usable for as long as the box lives.
    explicit Form(CPieChartGroupBox &box)
        : gridLayout(box.findChild<QGridLayout *>(QStringLiteral("gridLayout")))
        , pInfomationWidget(box.findChild<CTitleInformationWidget *>(QStringLiteral("pInfomationWidget")))
        , pPieChartWidget(box.findChild<CPieChartContainer *>(QStringLiteral("pPieChartWidget")))
        , pModuleLabel(box.findChild<QLabel *>(QStringLiteral("pModuleLabel")))
        , pIconLabel(box.findChild<QLabel *>(QStringLiteral("pIconLabel")))
    {
    }
    QGridLayout *gridLayout;
    CTitleInformationWidget *pInfomationWidget;
    CPieChartContainer *pPieChartWidget;
    QLabel *pModuleLabel;
    QLabel *pIconLabel;
};

} // namespace

class TestPieChartPanels : public QObject
{
    Q_OBJECT
private slots:
    void container()
    {
        CPieChartContainer container;
        auto *layout = qobject_cast<QVBoxLayout *>(container.layout());
        QVERIFY(layout);
        QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget *>(container.pieChartWidget()));
        QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget *>(container.informationLabel()));
        QCOMPARE(container.informationLabel()->alignment(), Qt::AlignHCenter);
        QCOMPARE(container.informationLabel()->height(), 24);
        container.SetDrawStyle(GaugeStyle);
        // The cast -1 has to be ignored, leaving the gauge set just before it.
        container.SetDrawStyle(DrawStyle(-1));
        QCOMPARE(container.pieChartWidget()->GetDrawStyle(), GaugeStyle);
        container.SetInformationLabelText(QStringLiteral("48 cameras"));
        QCOMPARE(container.informationLabel()->text(), QStringLiteral("48 cameras"));
    }

    void groupBoxForm()
    {
        CPieChartGroupBox box;
        Form form(box);
        Form *ui = &form;
        QCOMPARE(box.objectName(), QStringLiteral("PieChartGroupBoxUi"));
        QVERIFY(ui->gridLayout && ui->pInfomationWidget && ui->pPieChartWidget && ui->pModuleLabel && ui->pIconLabel);
        QCOMPARE(box.size(), QSize(371, 306));
        QCOMPARE(ui->gridLayout->spacing(), 2);
        QCOMPARE(ui->gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(ui->pInfomationWidget->objectName(), QStringLiteral("pInfomationWidget"));
        QCOMPARE(ui->pInfomationWidget->maximumHeight(), 34);
        QCOMPARE(ui->pPieChartWidget->objectName(), QStringLiteral("pPieChartWidget"));
        QCOMPARE(ui->pModuleLabel->objectName(), QStringLiteral("pModuleLabel"));
        QCOMPARE(ui->pIconLabel->objectName(), QStringLiteral("pIconLabel"));
        QCOMPARE(ui->pIconLabel->minimumSize(), QSize(20, 34));
        QCOMPARE(ui->pIconLabel->maximumSize(), QSize(20, 34));
        int row, column, rowSpan, columnSpan;
        ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(ui->pPieChartWidget), &row, &column, &rowSpan,
                                        &columnSpan);
        // The pie takes the whole of row 1 across three columns; the header parts share row 0,
        // with the legend strip in column 2.
        QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({1, 0, 1, 3}));
        ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(ui->pInfomationWidget), &row, &column, &rowSpan,
                                        &columnSpan);
        QCOMPARE(QVector<int>({row, column}), QVector<int>({0, 2}));
        QCOMPARE(box.GetStyle(), 1);
        QCOMPARE(ui->pPieChartWidget->pieChartWidget()->GetDrawStyle(), PieLegendStyle);
    }

    void headerPerStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("property");
        QTest::newRow("ring") << 0 << true << 0;
        QTest::newRow("legend") << 1 << false << 1;
        QTest::newRow("gauge") << 2 << false << 2;
        // Here the parts disagree: the header appears as it does for the ring, while the property
        // keeps the 2 left by the gauge.
        QTest::newRow("minus one") << -1 << true << 2;
    }
    void headerPerStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, header);
        QFETCH(int, property);
        CPieChartGroupBox box;
        // Begin from the gauge rather than the default, so that the -1 row has a known earlier
        // style to fall back on.
        box.SetDrawStyle(GaugeStyle);
        box.SetDrawStyle(DrawStyle(style));
        Form form(box);
        Form *ui = &form;
        // isHidden tells whether the part itself was hidden. isVisible would be false for both
        // header parts here, because the box is not shown.
        QCOMPARE(!ui->pIconLabel->isHidden(), header);
        QCOMPARE(!ui->pInfomationWidget->isHidden(), header);
        QCOMPARE(ui->pModuleLabel->alignment(), header ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        QCOMPARE(box.GetStyle(), property);
        QCOMPARE(box.property("m_istyle").toInt(), property);
        // −1 leaves the pie in its last style.
        QCOMPARE(int(ui->pPieChartWidget->pieChartWidget()->GetDrawStyle()), style == -1 ? 2 : style);
    }

    void setStyleOnlyChangesTheProperty()
    {
        CPieChartGroupBox box;
        // SetStyle stores the number and no more: the header stays hidden and the pie keeps the
        // legend style, where SetDrawStyle would have changed both.
        box.SetStyle(0);
        QCOMPARE(box.GetStyle(), 0);
        QVERIFY(Form(box).pIconLabel->isHidden());
        QCOMPARE(Form(box).pPieChartWidget->pieChartWidget()->GetDrawStyle(), PieLegendStyle);
    }

    void informationTextOnlyInTheRingStyle()
    {
        CPieChartGroupBox box;
        QLabel *label = Form(box).pPieChartWidget->informationLabel();
        // The box is still in its default legend style, so the text does not reach the label.
        box.SetInformationLabelText(QStringLiteral("ignored"));
        QVERIFY(label->text().isEmpty());
        box.SetDrawStyle(RingStyle);
        box.SetInformationLabelText(QStringLiteral("3 offline"));
        QCOMPARE(label->text(), QStringLiteral("3 offline"));
    }

    void legendStripIsLaidOutOnce()
    {
        CPieChartGroupBox box;
        box.PrepareElements(slices(QStringLiteral("Online")));
        CTitleInformationWidget *strip = Form(box).pInfomationWidget;
        QCOMPARE(legendNames(strip), QStringList({QStringLiteral("Online"), QStringLiteral("Offline")}));
        auto *grid = qobject_cast<QGridLayout *>(strip->layout());
        QVERIFY(grid);
        QCOMPARE(grid->horizontalSpacing(), 6);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->rowCount(), 1);
        // The first call built the strip. A second one with another name must leave "Online" in
        // place and add no frames, hence still two swatches below.
        box.PrepareElements(slices(QStringLiteral("Recording")));
        QCOMPARE(legendNames(strip), QStringList({QStringLiteral("Online"), QStringLiteral("Offline")}));
        const QList<QLabel *> swatches = strip->findChildren<QLabel *>(QStringLiteral("swatch"));
        QCOMPARE(swatches.size(), 2);
        QCOMPARE(swatches.first()->styleSheet(), QStringLiteral("background-color: rgb(10, 20, 30);"));
        QCOMPARE(swatches.last()->styleSheet(), QStringLiteral("background-color: rgb(40, 50, 60);"));
        QCOMPARE(swatches.first()->size(), QSize(15, 10));
    }

    void stripOnItsOwn()
    {
        CTitleInformationWidget strip;
        QCOMPARE(strip.height(), 60);
        // Even an empty list installs the layout, and that uses up the strip's one chance: the
        // later entry finds a layout and adds no frame.
        strip.LayoutElements({});
        QVERIFY(strip.layout());
        strip.LayoutElements({{QStringLiteral("late"), qRgb(1, 2, 3)}});
        QVERIFY(strip.findChildren<CInfomationFrame *>().isEmpty());
    }

    void frameAndRingStyleLine()
    {
        CPieChartGroupBox box;
        QImage image = box.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QColor frame(200, 200, 200);
        QCOMPARE(image.pixelColor(int(1 * ratio), int(100 * ratio)), frame);
        // Height 34 is just under the header. The line there belongs to the ring style, so the
        // default style must not show the frame colour at this point.
        QVERIFY(image.pixelColor(int(100 * ratio), int(34 * ratio)) != frame);
        box.SetDrawStyle(RingStyle);
        image = box.grab().toImage();
        QCOMPARE(image.pixelColor(int(100 * ratio), int(34 * ratio)), frame);
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestPieChartPanels)
#include "tst_piechartpanels.moc"
