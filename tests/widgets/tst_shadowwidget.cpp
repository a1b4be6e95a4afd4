#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"
#include "widgets/ShadowDrawDelegate.h"
#include "widgets/ShadowDrawWidget.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

using namespace Tovalin;

namespace {

class FillDelegate : public CShadowDrawDelegate
{
public:
    explicit FillDelegate(const QColor &color, QObject *parent = nullptr)
        : CShadowDrawDelegate(parent)
        , m_color(color)
    {
    }
    void draw(QPainter *painter, const QRect &rect) override
    {
        ++calls;
        painter->fillRect(rect, m_color);
    }
    int calls = 0;

private:
    QColor m_color;
};

// A frameless top-level window to cast the shadow of.
QWidget *makeContent(const QRect &geometry)
{
    auto *content = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    content->setGeometry(geometry);
    return content;
}

QColor centreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestShadowWidget : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutShadow()
    {
        CShadowWidget shadow;
        QCOMPARE(shadow.shadowMode(), CShadowWidget::NoShadow);
        QVERIFY(shadow.autoShow());
        QVERIFY(shadow.panel());
        QVERIFY(!shadow.panel()->graphicsEffect());
    }

    void neverTakesInput_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("popup") << int(Qt::Popup);
        QTest::newRow("tooltip") << int(Qt::ToolTip);
        QTest::newRow("tool") << int(Qt::Tool);
    }
    void neverTakesInput()
    {
        QFETCH(int, flags);
        CShadowWidget shadow(nullptr, Qt::WindowFlags(flags));
        QVERIFY(shadow.isWindow());
        QVERIFY(shadow.windowType() != Qt::Popup);
        QVERIFY(shadow.windowFlags() & Qt::WindowTransparentForInput);
        QVERIFY(shadow.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(shadow.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(shadow.testAttribute(Qt::WA_TranslucentBackground));
    }

    void menuStaysTheActivePopup_data()
    {
        QTest::addColumn<bool>("shownLate");
        QTest::newRow("shown with the menu") << false;
        QTest::newRow("shown after the menu") << true;
    }
    void menuStaysTheActivePopup()
    {
        QFETCH(bool, shownLate);
        QMenu menu;
        QAction *action = menu.addAction(QStringLiteral("Open"));
        menu.addAction(QStringLiteral("Close"));
        CShadowWidget shadow(&menu, Qt::Popup);
        shadow.setWidget(&menu, 4);
        shadow.setAutoShow(!shownLate);
        QSignalSpy triggered(action, &QAction::triggered);

        menu.popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        if (shownLate)
            shadow.show();
        QVERIFY(shadow.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(&menu));
        QCOMPARE(shadow.geometry(), menu.geometry());

        // The menu still gets its clicks.
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
        QCOMPARE(triggered.count(), 1);
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(!shadow.isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void followsContentGeometryAndVisibility()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 300, 200)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 2);
        QVERIFY(!shadow.isVisible());

        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QVERIFY(shadow.isVisible());
        QCOMPARE(shadow.geometry(), content->geometry());
        QCOMPARE(shadow.panel()->geometry(), QRect(QPoint(0, 0), content->size()));

        content->move(150, 120);
        QCOMPARE(shadow.geometry(), QRect(150, 120, 300, 200));
        content->resize(320, 240);
        QCOMPARE(shadow.geometry(), QRect(150, 120, 320, 240));

        content->hide();
        QVERIFY(!shadow.isVisible());
        content->show();
        QVERIFY(shadow.isVisible());
    }

    void autoShowOffKeepsShadowHidden()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(50, 50, 120, 80)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 0);
        shadow.setAutoShow(false);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QVERIFY(!shadow.isVisible());
        // Still placed, ready for its owner to show it.
        QCOMPARE(shadow.geometry(), content->geometry());
    }

    void rebindingLeavesTheOldContent()
    {
        QScopedPointer<QWidget> first(makeContent(QRect(10, 10, 100, 100)));
        QScopedPointer<QWidget> second(makeContent(QRect(300, 300, 60, 40)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(first.data(), 0);
        shadow.setWidget(second.data(), 0);
        first->show();
        QVERIFY(!shadow.isVisible());
        second->show();
        QVERIFY(shadow.isVisible());
        QCOMPARE(shadow.geometry(), second->geometry());
        QCOMPARE(shadow.widget(), second.data());
    }

    void survivesItsContent()
    {
        CShadowWidget shadow(nullptr, Qt::Tool);
        {
            QScopedPointer<QWidget> content(makeContent(QRect(10, 10, 100, 100)));
            shadow.setWidget(content.data(), 0);
            content->show();
        }
        QVERIFY(!shadow.widget());
        shadow.setWidget(nullptr, 3);
        shadow.setShadowMode(CShadowWidget::ShadowSet1);
        QVERIFY(!shadow.widget());
    }

    void panelColourPaintsThePanel()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(10, 10, 80, 60)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 6);
        shadow.setPanelColor(QColor(10, 20, 30));
        QCOMPARE(shadow.panelColor(), QColor(10, 20, 30));
        QCOMPARE(shadow.panel()->styleSheet(),
                 QStringLiteral("QFrame{background:#ff0a141e;border-radius:6px;}"));
        content->show();
        QCOMPARE(centreColour(shadow.panel()), QColor(10, 20, 30));

        // A colour the theme does not know: opaque window colour, never black.
        shadow.setPanelColor(QColor());
        const QColor fallback = shadow.palette().color(QPalette::Window);
        QVERIFY(shadow.panel()->styleSheet().contains(fallback.name(QColor::HexArgb)));
        QCOMPARE(centreColour(shadow.panel()), fallback);
    }

    void delegateReplacesTheStyleSheet()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(10, 10, 80, 60)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 6);
        shadow.setPanelColor(QColor(10, 20, 30));
        FillDelegate delegate(QColor(200, 40, 40));
        shadow.setDrawDelegate(nullptr);
        QVERIFY(!shadow.panel()->styleSheet().isEmpty());

        shadow.setDrawDelegate(&delegate);
        QVERIFY(shadow.panel()->styleSheet().isEmpty());
        QCOMPARE(shadow.panel()->drawDelegate(), &delegate);
        content->show();
        QCOMPARE(centreColour(shadow.panel()), QColor(200, 40, 40));
        QVERIFY(delegate.calls > 0);

        // A style change rebuilds the effect, not the style sheet.
        shadow.setStyleSheet(QStringLiteral("QWidget{}"));
        QVERIFY(shadow.panel()->styleSheet().isEmpty());
    }

    void shadowSetsWidenTheFrame_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QPoint>("panelAt");
        QTest::addColumn<bool>("effect");
        // Set 1 blurs 5 and 10, set 2 blurs 3 and 4: margins are twice the blurs.
        QTest::newRow("set 1") << int(CShadowWidget::ShadowSet1) << QRect(90, 90, 320, 230) << QPoint(10, 10) << true;
        QTest::newRow("set 2") << int(CShadowWidget::ShadowSet2) << QRect(94, 94, 312, 214) << QPoint(6, 6) << true;
        QTest::newRow("none") << int(CShadowWidget::NoShadow) << QRect(100, 100, 300, 200) << QPoint(0, 0) << false;
        QTest::newRow("unknown") << 7 << QRect(100, 100, 300, 200) << QPoint(0, 0) << false;
    }
    void shadowSetsWidenTheFrame()
    {
        QFETCH(int, mode);
        QFETCH(QRect, geometry);
        QFETCH(QPoint, panelAt);
        QFETCH(bool, effect);
        CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
        property.m_shadow1TopBlur = 5;
        property.m_shadow1BottomBlur = 10;
        property.m_shadow2TopBlur = 3;
        property.m_shadow2BottomBlur = 4;
        property.m_shadowBeginColor = QColor(0, 0, 0, 40);

        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 300, 200)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 2);
        shadow.setShadowMode(CShadowWidget::ShadowMode(mode));
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QCOMPARE(shadow.geometry(), geometry);
        QCOMPARE(shadow.panel()->geometry(), QRect(panelAt, content->size()));

        auto *shadowEffect = qobject_cast<CustomShadowEffect *>(shadow.panel()->graphicsEffect());
        QCOMPARE(shadowEffect != nullptr, effect);
        if (shadowEffect) {
            QCOMPARE(shadowEffect->color(), QColor(0, 0, 0, 40));
            // A style change builds the effect anew from the current values.
            const QPointer<CustomShadowEffect> old(shadowEffect);
            shadow.setStyleSheet(QStringLiteral("QWidget{}"));
            QVERIFY(!old);
            QVERIFY(qobject_cast<CustomShadowEffect *>(shadow.panel()->graphicsEffect()));
        }
        property.m_shadow1TopBlur = property.m_shadow1BottomBlur = 0;
        property.m_shadow2TopBlur = property.m_shadow2BottomBlur = 0;
    }

    void raiseStepsRunOnlyWithATimer()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(10, 10, 80, 60)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 0);
        content->show();
        QVERIFY(!shadow.findChild<QTimer *>());
        content->hide();

        shadow.setRaiseTimer(10, 40);
        auto *timer = shadow.findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        content->show();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10);
        QTRY_VERIFY(!timer->isActive());

        content->show();
        content->hide();
        content->show();
        QVERIFY(timer->isActive());
        content->hide();
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestShadowWidget)
#include "tst_shadowwidget.moc"
