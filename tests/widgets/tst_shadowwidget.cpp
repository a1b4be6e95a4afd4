/*
 * Checks the frame that CShadowWidget lays behind another window: where it sits, when it shows,
 * how its panel is painted and what its shadow looks like. Most tests bind the frame to a bare
 * content window with setWidget, then show, move or hide that window and look at how the frame
 * reacts. Shadow values come from one theme object shared by the whole process, so tests that need
 * a shadow set change it through ShadowValues, which zeroes the blurs again on leaving. Looks are
 * judged by the pixels of grabbed images, and repeated blurring by the number of layers in the
 * shadow cache.
 */
#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"
#include "widgets/ShadowDrawDelegate.h"
#include "widgets/ShadowDrawWidget.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <functional>

using namespace Tovalin;

namespace {

// Paints one flat colour and counts its calls, so a single pixel tells whether the delegate or the
// style sheet painted the panel.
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

// A rounded body with an arrow on its bottom edge, as a tip's bubble.
class BubbleDelegate : public CShadowDrawDelegate
{
public:
    // The body ends 8 pixels above the bottom and only the arrow, 12 wide at its base, reaches
    // down to it. The shadow therefore has to follow what is drawn, not the panel's rectangle. In
    // a panel of 160 x 90 the arrow takes up the lowest 8 rows.
    void draw(QPainter *painter, const QRect &rect) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(40, 40, 40));
        painter->drawRoundedRect(rect.adjusted(0, 0, 0, -8), 4, 4);
        QPainterPath arrow;
        arrow.moveTo(rect.center().x(), rect.bottom());
        arrow.lineTo(rect.center().x() - 6, rect.bottom() - 8);
        arrow.lineTo(rect.center().x() + 6, rect.bottom() - 8);
        arrow.closeSubpath();
        painter->fillPath(arrow, QColor(40, 40, 40));
    }
};

// Shadow set 1 of the theme while a test runs: blurs 5 and 10, grey
// colours, the lower shadow below the upper one.
struct ShadowValues
{
    // Writes to the theme's single instance, so the values hold for every widget in the process
    // until the destructor runs. Members initialise in the order of their declaration: property
    // must stay ahead of saved, which reads the old offsets through it before the body overwrites
    // them.
    ShadowValues()
        : property(CUiSingleton<CShadowProperty>::Instance())
        , saved(property.m_shadow1TopOffset, property.m_shadow1BottomOffset)
    {
        property.m_shadow1TopBlur = 5;
        property.m_shadow1BottomBlur = 10;
        property.m_shadow1TopOffset = QSize(0, 2);
        property.m_shadow1BottomOffset = QSize(0, 4);
        property.m_shadowBeginColor = QColor(0, 0, 0, 40);
        property.m_shadowEndColor = QColor(0, 0, 0, 20);
    }
    ~ShadowValues()
    {
        property.m_shadow1TopBlur = property.m_shadow1BottomBlur = 0;
        // Set 2 is not filled here but by shadowSetsWidenTheFrame, through this object's property;
        // zeroing it too keeps those blurs out of later tests.
        property.m_shadow2TopBlur = property.m_shadow2BottomBlur = 0;
        property.m_shadow1TopOffset = saved.first;
        property.m_shadow1BottomOffset = saved.second;
    }
    CShadowProperty &property;
    QPair<QSize, QSize> saved;
};

// A frameless top-level window to cast the shadow of.
QWidget *makeContent(const QRect &geometry)
{
    // Has no parent, so the caller owns it and wraps it in a QScopedPointer. Without a window
    // frame, geometry() is also the outer edge, which lets tests compare positions exactly. It is
    // returned hidden; each test decides when to show it.
    auto *content = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    content->setGeometry(geometry);
    return content;
}

QColor centreColour(QWidget *widget)
{
    // grab() renders the widget into a pixmap, whatever lies on top of it on screen. The middle is
    // taken from the image's own size, so it holds at any pixel ratio and stays clear of rounded
    // corners.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestShadowWidget : public QObject
{
    Q_OBJECT
private slots:
    void shadowCoversWholePanelAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
    }
    // The shadow of a panel drawn at a higher pixel ratio lies under all of
    // the panel, not under the fraction its logical size would give.
    void shadowCoversWholePanelAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        CustomShadowEffect effect;
        effect.setTopBlurRadius(6);
        effect.setColor(QColor(0, 0, 0, 100));
        effect.setTopOffset(0, 2);
        effect.setBottomBlurRadius(12);
        effect.setBottomColor(QColor(0, 0, 0, 40));
        effect.setBottomOffset(0, 4);
        const QSize logical(200, 120);
        // The pixmap holds device pixels, 300 x 180 at ratio 1.5, while the painter below works in
        // logical ones once the ratio is set. A new pixmap has undefined content, so it is made
        // transparent first and only the panel has alpha.
        QPixmap source(logical * ratio);
        source.setDevicePixelRatio(ratio);
        source.fill(Qt::transparent);
        {
            // The block ends the painter before shadowFor reads the pixmap.
            QPainter painter(&source);
            painter.fillRect(QRect(QPoint(24, 24), logical - QSize(48, 48)), Qt::white);
        }
        QPoint origin;
        QRect hole;
        const QImage shadow = effect.shadowFor(source, ratio, &origin, &hole);
        QVERIFY(!shadow.isNull());
        // Just outside the panel's bottom right corner, in pixels of the source.
        const QPoint corner = QPoint(int((logical.width() - 24) * ratio) + 2, int((logical.height() - 24) * ratio) + 2)
            - origin;
        QVERIFY(shadow.rect().contains(corner));
        QVERIFY2(qAlpha(shadow.pixel(corner)) > 0, "no shadow at the panel's far corner");
    }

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
        // The popup row is the hard one: a window that stayed a Qt::Popup would take mouse and
        // keyboard from the content, so the frame has to change its type. The flags travel as int,
        // which QFETCH handles without a registered metatype.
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
        // Declared after the menu, its parent, so it is destroyed first and takes itself off the
        // menu's list of children. The other way round, the menu would try to delete an object on
        // the stack.
        CShadowWidget shadow(&menu, Qt::Popup);
        shadow.setWidget(&menu, 4);
        // In the late row the menu opens alone and the frame is shown by hand on top of an open
        // popup. As a popup of its own it would then become the active one.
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
        // The click closes the menu while events run. The frame has to be gone by then in both
        // rows, including the one with automatic showing off.
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(!shadow.isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void followsContentGeometryAndVisibility()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 300, 200)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 2);
        // Binding to a hidden window shows nothing; the frame waits for the content to appear.
        QVERIFY(!shadow.isVisible());

        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QVERIFY(shadow.isVisible());
        QCOMPARE(shadow.geometry(), content->geometry());
        // The panel is placed in the frame's coordinates. With no shadow set there are no margins,
        // so it fills the frame from (0, 0).
        QCOMPARE(shadow.panel()->geometry(), QRect(QPoint(0, 0), content->size()));

        content->move(150, 120);
        // Checked without running the event loop: the frame has to follow within the move itself.
        QCOMPARE(shadow.geometry(), QRect(150, 120, 300, 200));
        content->resize(320, 240);
        QCOMPARE(shadow.geometry(), QRect(150, 120, 320, 240));

        content->hide();
        QVERIFY(!shadow.isVisible());
        content->show();
        QVERIFY(shadow.isVisible());
    }

    // Without a shadow set, behind an opaque rectangular window, the frame
    // would show nothing: it is shown and follows, but takes no place on
    // screen. Anything that shows through puts it on screen.
    void onScreenOnlyWhereItShows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("opaque, no shadow") << int(CShadowWidget::NoShadow) << "opaque" << false;
        QTest::newRow("opaque, set 1") << int(CShadowWidget::ShadowSet1) << "opaque" << true;
        QTest::newRow("translucent") << int(CShadowWidget::NoShadow) << "translucent" << true;
        QTest::newRow("masked") << int(CShadowWidget::NoShadow) << "masked" << true;
        QTest::newRow("faded") << int(CShadowWidget::NoShadow) << "faded" << true;
    }
    void onScreenOnlyWhereItShows()
    {
        QFETCH(int, mode);
        QFETCH(QString, content);
        QFETCH(bool, onScreen);
        // Gives set 1 blurs that are not zero, so that the row with a shadow set has one to draw.
        ShadowValues values;
        QScopedPointer<QWidget> window(makeContent(QRect(100, 100, 200, 120)));
        if (content == QLatin1String("translucent"))
            window->setAttribute(Qt::WA_TranslucentBackground);
        else if (content == QLatin1String("masked"))
            window->setMask(QRegion(0, 0, 200, 120, QRegion::Ellipse));
        else if (content == QLatin1String("faded"))
            window->setWindowOpacity(0.5);
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(window.data(), 2);
        shadow.setShadowMode(CShadowWidget::ShadowMode(mode));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // isVisible() tells the widget's state, not whether it takes up screen space, so it is
        // true in every row; the attribute below tells the rows apart.
        QVERIFY(shadow.isVisible());
        QCOMPARE(shadow.testAttribute(Qt::WA_DontShowOnScreen), !onScreen);
        // A window with WA_DontShowOnScreen is never exposed, so waiting for it would only time
        // out.
        if (onScreen)
            QVERIFY(QTest::qWaitForWindowExposed(&shadow));
        const QRect placed = shadow.geometry();
        window->move(130, 140);
        // Compared with the frame's former place, because set 1 makes the frame wider than the
        // content. From (100, 100) to (130, 140) is a shift of 30 and 40.
        QCOMPARE(shadow.geometry(), placed.translated(30, 40));

        // A shadow set given later puts the frame on screen at once.
        shadow.setShadowMode(CShadowWidget::ShadowSet1);
        QVERIFY(shadow.isVisible());
        QVERIFY(!shadow.testAttribute(Qt::WA_DontShowOnScreen));
        QVERIFY(QTest::qWaitForWindowExposed(&shadow));
        window->hide();
        QVERIFY(!shadow.isVisible());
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
        // The first window is no longer watched: showing it must not bring up a frame that now
        // belongs to the second.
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
            // The inner scope deletes the content while it is bound and shown. The frame must
            // notice and report a null widget instead of keeping the old pointer, and later calls
            // have to cope with having no content.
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
        // The colour is written as alpha, red, green, blue in hex: ff, then 10, 20 and 30 as 0a,
        // 14 and 1e. The radius is the second argument given to setWidget.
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
        // Setting no delegate changes nothing, so the style sheet stays. A real one empties it,
        // leaving the delegate as the only painter of the panel.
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
        QTest::addColumn<bool>("shadowed");
        // Set 1 blurs 5 and 10, set 2 blurs 3 and 4: margins are twice the blurs.
        QTest::newRow("set 1") << int(CShadowWidget::ShadowSet1) << QRect(90, 90, 320, 230) << QPoint(10, 10) << true;
        QTest::newRow("set 2") << int(CShadowWidget::ShadowSet2) << QRect(94, 94, 312, 214) << QPoint(6, 6) << true;
        QTest::newRow("none") << int(CShadowWidget::NoShadow) << QRect(100, 100, 300, 200) << QPoint(0, 0) << false;
        // A mode outside the enumeration is treated as no shadow.
        QTest::newRow("unknown") << 7 << QRect(100, 100, 300, 200) << QPoint(0, 0) << false;
    }
    void shadowSetsWidenTheFrame()
    {
        QFETCH(int, mode);
        QFETCH(QRect, geometry);
        QFETCH(QPoint, panelAt);
        QFETCH(bool, shadowed);
        ShadowValues values;
        values.property.m_shadow2TopBlur = 3;
        values.property.m_shadow2BottomBlur = 4;

        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 300, 200)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 2);
        shadow.setShadowMode(CShadowWidget::ShadowMode(mode));
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QCOMPARE(shadow.geometry(), geometry);
        QCOMPARE(shadow.panel()->geometry(), QRect(panelAt, content->size()));
        // The panel itself carries no effect: the frame draws the shadow.
        QVERIFY(!shadow.panel()->graphicsEffect());
        if (!shadowed)
            return;
        // Two pixels left of the panel at half height, (8, 115) for set 1: inside the margin,
        // where only the shadow can leave colour.
        const QPoint besidePanel(panelAt.x() - 2, geometry.height() / 2);
        const QColor grey = shadow.grab().toImage().pixelColor(besidePanel);
        QVERIFY(grey.alpha() > 0);
        QCOMPARE(grey.red(), 0);
        // A style change draws the shadow anew from the current values.
        values.property.m_shadowBeginColor = QColor(200, 0, 0, 120);
        values.property.m_shadowEndColor = QColor(200, 0, 0, 60);
        shadow.setStyleSheet(QStringLiteral("QWidget{}"));
        const QColor red = shadow.grab().toImage().pixelColor(besidePanel);
        QVERIFY(red.red() > 0);
        QCOMPARE(red.green(), 0);
    }

    // The frame lays the same shadow under its panel as the shadow effect
    // set on the panel did: a rounded style-sheet panel, and a bubble drawn
    // by a delegate.
    void looksAsTheShadowEffectDrewIt_data()
    {
        QTest::addColumn<bool>("bubble");
        QTest::newRow("style sheet") << false;
        QTest::newRow("delegate") << true;
    }
    void looksAsTheShadowEffectDrewIt()
    {
        QFETCH(bool, bubble);
        ShadowValues values;
        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 160, 90)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 6);
        shadow.setPanelColor(QColor(250, 250, 250));
        BubbleDelegate delegate;
        if (bubble)
            shadow.setDrawDelegate(&delegate);
        shadow.setShadowMode(CShadowWidget::ShadowSet1);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));

        // The former look: the effect on a panel of the same place and look.
        QWidget former(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        former.setAttribute(Qt::WA_TranslucentBackground);
        // Placed 300 pixels further down so that the two windows do not overlap on screen.
        former.setGeometry(shadow.geometry().translated(0, 300));
        auto *panel = new CShadowDrawWidget(&former);
        panel->setGeometry(shadow.panel()->geometry());
        if (bubble)
            panel->setDrawDelegate(&delegate);
        else
            panel->setStyleSheet(shadow.panel()->styleSheet());
        auto *effect = new CustomShadowEffect(panel);
        effect->setTopBlurRadius(values.property.m_shadow1TopBlur);
        effect->setColor(values.property.m_shadowBeginColor);
        // These offsets, and those of the lower shadow below, repeat the ones in ShadowValues; if
        // either place changes, the other must follow or the images differ.
        effect->setTopOffset(0, 2);
        effect->setBottomBlurRadius(values.property.m_shadow1BottomBlur);
        effect->setBottomColor(values.property.m_shadowEndColor);
        effect->setBottomOffset(0, 4);
        panel->setGraphicsEffect(effect);
        former.show();
        QVERIFY(QTest::qWaitForWindowExposed(&former));

        // Both images get the same format, so that pixels are compared as plain, not
        // premultiplied, colour values.
        const QImage now = shadow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage before = former.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(now.size(), before.size());
        int shadowPixels = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const QRgb a = now.pixel(x, y);
                const QRgb b = before.pixel(x, y);
                // Blending the panel straight onto the shadow, not through a
                // pixmap, may round an edge pixel differently.
                const int delta = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                       qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
                // The largest difference over the four channels counts, and up to 2 steps of 255
                // pass as rounding.
                if (delta > 2)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs by %3").arg(x).arg(y).arg(delta)));
                // Two empty images would match as well, so pixels with alpha outside the panel are
                // counted. The frame is 180 x 120 and the panel 160 x 90, which leaves 7200 pixels
                // where a shadow can lie; more than 500 must have one.
                if (!shadow.panel()->geometry().contains(x, y) && qAlpha(a) > 0)
                    ++shadowPixels;
            }
        }
        QVERIFY(shadowPixels > 500);
    }

    // A repaint with nothing changed draws the shadow blurred last without
    // asking for the kept layers; a new size, panel look, content repaint
    // (for a delegate's shape) or theme blurs anew.
    void blurredOncePerLook()
    {
        ShadowValues values;
        // The cache is shared by all effects, so layers left by earlier tests have to go before
        // counting.
        CustomShadowEffect::ClearShadowCache();
        QScopedPointer<QWidget> content(makeContent(QRect(100, 100, 160, 90)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 6);
        shadow.setShadowMode(CShadowWidget::ShadowSet1);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.data()));
        QVERIFY(QTest::qWaitForWindowExposed(&shadow));
        shadow.repaint();
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 1);
        // Empties the cache, makes the change and repaints; what the cache holds afterwards was
        // blurred because of the change. 0 means the frame drew its last shadow again without
        // asking the cache.
        const auto blursAfter = [&](const std::function<void()> &change) {
            CustomShadowEffect::ClearShadowCache();
            change();
            // A window shown again paints once it is exposed.
            if (!QTest::qWaitForWindowExposed(&shadow))
                return -1;
            // Delivers pending paint and style events first, so that their blurring is counted
            // with this change and not with the next.
            QApplication::processEvents();
            shadow.repaint();
            return CustomShadowEffect::CachedShadowCount();
        };
        QCOMPARE(blursAfter([] {}), 0);
        QCOMPARE(blursAfter([&] { content->hide(); content->show(); }), 0);
        QCOMPARE(blursAfter([&] { content->resize(170, 90); }), 1);
        QCOMPARE(blursAfter([&] { shadow.setPanelColor(QColor(10, 20, 30)); }), 1);
        QCOMPARE(blursAfter([&] { shadow.setStyleSheet(QStringLiteral("QWidget{}")); }), 1);

        BubbleDelegate delegate;
        QCOMPARE(blursAfter([&] { shadow.setDrawDelegate(&delegate); }), 1);
        QCOMPARE(blursAfter([] {}), 0);
        // The delegate may draw something else each time, so a repaint of the content counts as a
        // new look, even though nothing changed here. Without such a repaint the count is back to
        // 0.
        QCOMPARE(blursAfter([&] { content->repaint(); }), 1);
        QCOMPARE(blursAfter([] {}), 0);
    }

    void raiseStepsRunOnlyWithATimer()
    {
        QScopedPointer<QWidget> content(makeContent(QRect(10, 10, 80, 60)));
        CShadowWidget shadow(nullptr, Qt::Tool);
        shadow.setWidget(content.data(), 0);
        content->show();
        // No timer exists until setRaiseTimer is called. It is looked up as a child object of the
        // frame, so it has to keep the frame as its parent.
        QVERIFY(!shadow.findChild<QTimer *>());
        // Hidden again so that the show() after setRaiseTimer is a real change; showing a visible
        // window sends no new event.
        content->hide();

        shadow.setRaiseTimer(10, 40);
        auto *timer = shadow.findChild<QTimer *>();
        QVERIFY(timer);
        // Setting the timer up does not start it; showing the content does.
        QVERIFY(!timer->isActive());
        content->show();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10);
        // The steps end by themselves while the content stays visible.
        QTRY_VERIFY(!timer->isActive());

        // The content is still visible here, so this call changes nothing; the show after the hide
        // is what starts the timer again.
        content->show();
        content->hide();
        content->show();
        QVERIFY(timer->isActive());
        // Hiding stops the steps midway, so a hidden window is not raised any further.
        content->hide();
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestShadowWidget)
#include "tst_shadowwidget.moc"
