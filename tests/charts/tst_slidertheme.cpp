#include "charts/RankSlider.h"
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "foundation/StyleProperty.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

// The sample bundle's rules for the sliders, under the whole theme.
class TestSliderTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString sheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), sheet, false));
        qApp->setStyleSheet(TransStyleSheetMark(sheet, true));
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        UninitResource();
    }

    void handleColoursComeFromTheTheme()
    {
        const CStyleProperty &property = CStyleProperty::Instance();
        QVERIFY(property.m_SliderHandleBorderColor.isValid());
        QVERIFY(property.m_SliderHandlebackColor.isValid());
        QVERIFY(property.m_SliderHandleCenterColor.isValid());
        QVERIFY(property.m_ScaleSliderLineColor.isValid());
        QVERIFY(property.m_DoubleSilderPageColor.isValid());
    }

    void rankLabelColour()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.ensurePolished();
        QVERIFY(slider.GetTextColor().isValid());
        QVERIFY(slider.GetTextColor() != QColor(71, 71, 71));
    }

    void dangerBorder()
    {
        QWidget window;
        auto *plain = new CLineEdit(&window);
        auto *danger = new CLineEdit(&window);
        danger->setObjectName(QStringLiteral("m_danger_border"));
        plain->setGeometry(10, 10, 65, 35);
        danger->setGeometry(10, 60, 65, 35);
        window.resize(100, 110);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage a = plain->grab().toImage();
        const QImage b = danger->grab().toImage();
        // The left border, halfway down.
        QVERIFY(a.pixelColor(0, a.height() / 2) != b.pixelColor(0, b.height() / 2));
    }
};

QTEST_MAIN(TestSliderTheme)
#include "tst_slidertheme.moc"
